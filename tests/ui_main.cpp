// Test entry for the window suites: offscreen, with the program's own start-up
// settings (Polish Qt strings, font substitutes).

#include "srodowisko.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplikacja(argc, argv);
    // Nothing of Qt's, a file dialog's history say, is kept in the runner's home.
    orvensa::ustawieniaQtBezPliku();
    orvensa::zaladujTlumaczenia(aplikacja);
    orvensa::ustawZastepczeCzcionki();
    return RUN_ALL_TESTS();
}
