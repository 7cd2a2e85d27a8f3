/*
 * Reads the frame from an X11 window property and works out the client size left inside an outer
 * size; neither function keeps state.
 */
#include "ui/frame_extents.h"

#include <QGuiApplication>
#include <QWindow>
#include <cmath>

// Xlib last: its macros (None, Bool, Status...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

std::optional<QMargins> DeviceFrameExtents(const QWindow& window) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    // True means "only if it exists": the atom is not created, and None comes back when nobody has
    // interned the name yet.
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (extents == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window.winId(), extents, 0, 4, False, XA_CARDINAL, &type,
                                          &format, &count, &remaining, &data);
    std::optional<QMargins> frame;
    if (status == Success && type == XA_CARDINAL && format == 32 && count == 4) {
        // Xlib hands 32-bit items as longs: left, right, top, bottom.
        const auto* side = reinterpret_cast<const long*>(data);
        // QMargins takes left, top, right, bottom, hence the index order 0, 2, 1, 3.
        frame = QMargins(static_cast<int>(side[0]), static_cast<int>(side[2]), static_cast<int>(side[1]),
                         static_cast<int>(side[3]));
    }
    if (data) XFree(data);
    return frame;
}

// Subtracts in device pixels and rounds once, at the end: outer width 890 at scale 1.5 with 2 px
// on both sides gives 1335 - 4 = 1331, then 887.33, so 887.
QSize ClientSizeForOuter(QSize outer, QMargins deviceFrame, double scale) {
    const double width = outer.width() * scale - deviceFrame.left() - deviceFrame.right();
    const double height = outer.height() * scale - deviceFrame.top() - deviceFrame.bottom();
    return {static_cast<int>(std::lround(width / scale)), static_cast<int>(std::lround(height / scale))};
}
