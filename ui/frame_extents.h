// The frame a window manager puts around the main window, in device pixels.
//
// The layout gives the window's outer size, frame and title bar included,
// while Qt sizes the client area in whole logical pixels. Qt's own
// QWindow::frameMargins() rounds the frame to whole logical pixels, which at a
// scale of 1.5, 2 or 3 is off by up to a device pixel a side; the window
// manager's _NET_FRAME_EXTENTS gives it exactly.
#pragma once

#include <QMargins>
#include <QSize>
#include <optional>

class QWindow;

// _NET_FRAME_EXTENTS of the window (left, top, right, bottom in device
// pixels); none off X11 or where the window manager has not set it.
std::optional<QMargins> DeviceFrameExtents(const QWindow& window);

// The client size, in whole logical pixels, that comes nearest to the outer
// size (logical pixels) with that frame (device pixels), at scale device
// pixels per logical pixel. Qt rounds the client's device size to a whole
// number near its logical size times the scale (which way depends on the
// window's position); at the scales 1, 1.5, 2 and 3 the outer size is then
// exact or off by one device pixel.
QSize ClientSizeForOuter(QSize outer, QMargins deviceFrame, double scale);
