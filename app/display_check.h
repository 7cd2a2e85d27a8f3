// Whether the window system can be reached before Qt is started: without a
// display Qt aborts with advice that does not apply (reinstalling).
//
// Glossary:
//   platform  - Qt's window-system plugin, chosen by QT_QPA_PLATFORM ("xcb",
//               "wayland", "offscreen", ...), or by Qt itself when unset;
//               "a;b" names fallbacks tried in order, ":..." carries options.
//   display   - where an X11 (DISPLAY) or Wayland (WAYLAND_DISPLAY) session
//               is found; the headless platforms need none.
#pragma once

#include <functional>
#include <string>

// Reads one environment variable; empty when unset.
using TEnvironment = std::function<std::string(const char* name)>;

// Empty when some platform can be reached; otherwise the one line to show
// (without a line end) saying what is missing and what to do.
std::string MissingDisplay(const TEnvironment& environment);

// The process's own environment.
std::string ProcessEnvironment(const char* name);
