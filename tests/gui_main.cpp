// Test entry for suites that need a GUI application object (text, widgets).

#include "uruchom_testy.h"

int main(int argc, char **argv)
{
    return orvensa::testy::uruchomTesty(argc, argv);
}
