// Test entry for suites that need a GUI application object (text, widgets),
// always on the offscreen platform so no display is needed.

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
    return RUN_ALL_TESTS();
}
