#pragma once

// How every test program with a GUI application object starts: offscreen, so
// no display is needed, with the program's own UTF-8 character set whatever
// the caller's locale, and with nothing of Qt's (a file dialog's history,
// say) kept in the runner's home. przygotuj, where given, sets the rest up
// once the application object exists.

#include "srodowisko.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

namespace orvensa::testy {

inline int uruchomTesty(int argc, char **argv, void (*przygotuj)(QApplication &) = nullptr)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    znakiWUtf8();
    QApplication aplikacja(argc, argv);
    ustawieniaQtBezPliku();
    if (przygotuj) {
        przygotuj(aplikacja);
    }
    return RUN_ALL_TESTS();
}

} // namespace orvensa::testy
