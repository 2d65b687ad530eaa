// Test entry for the window suites: offscreen, with the program's own start-up
// settings (UTF-8 characters, Polish Qt strings, font substitutes).

#include "srodowisko.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // The locale's character set as the program makes it, whatever the caller's.
    orvensa::znakiWUtf8();
    QApplication aplikacja(argc, argv);
    // Nothing of Qt's, a file dialog's history say, is kept in the runner's home.
    orvensa::ustawieniaQtBezPliku();
    orvensa::zaladujTlumaczenia(aplikacja);
    orvensa::ustawZastepczeCzcionki();
    return RUN_ALL_TESTS();
}
