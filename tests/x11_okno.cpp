/*
 * Opens a short-lived X connection of its own, sends one window a close request and reports
 * whether the request went out.
 */
#include "x11_okno.h"

#include <X11/Xlib.h>

namespace orvensa::testy {

bool wyslijWmDeleteWindow(const std::string &ekran, unsigned long okno)
{
    Display *polaczenie = XOpenDisplay(ekran.c_str());
    if (!polaczenie) {
        return false;
    }
    XEvent zdarzenie{};
    zdarzenie.xclient.type = ClientMessage;
    zdarzenie.xclient.window = okno;
    zdarzenie.xclient.message_type = XInternAtom(polaczenie, "WM_PROTOCOLS", False);
    zdarzenie.xclient.format = 32;
    zdarzenie.xclient.data.l[0] =
        static_cast<long>(XInternAtom(polaczenie, "WM_DELETE_WINDOW", False));
    zdarzenie.xclient.data.l[1] = CurrentTime;
    // Zero means the event could not be put into wire form; nonzero does not tell that the window
    // closed or even exists.
    const Status wyslane = XSendEvent(polaczenie, okno, False, NoEventMask, &zdarzenie);
    // A flush alone may leave the message unsent when the connection closes.
    XSync(polaczenie, False);
    XCloseDisplay(polaczenie);
    return wyslane != 0;
}

} // namespace orvensa::testy
