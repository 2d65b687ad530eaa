// Test entry for the window suites, with the program's own start-up settings
// besides (Polish Qt strings, font substitutes).

#include "srodowisko.h"
#include "uruchom_testy.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return orvensa::testy::uruchomTesty(argc, argv, [](QApplication &aplikacja) {
        orvensa::zaladujTlumaczenia(aplikacja);
        orvensa::ustawZastepczeCzcionki();
    });
}
