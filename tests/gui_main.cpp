// Test entry for suites that need a GUI application object (text, widgets),
// always on the offscreen platform so no display is needed.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplikacja(argc, argv);
    return RUN_ALL_TESTS();
}
