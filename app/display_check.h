// Whether the window system can be reached: without a display, or with one
// that does not answer, Qt aborts with advice that does not apply
// (reinstalling). A display variable that is unset is found before Qt starts;
// one that is set but unreachable only by Qt's own attempt, whose fatal
// message PlatformFailureLine turns into the program's one line.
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
#include <vector>

// Reads one environment variable; empty when unset.
using TEnvironment = std::function<std::string(const char* name)>;

// Empty when some platform can be reached; otherwise the one line to show
// (without a line end) saying what is missing and what to do.
std::string MissingDisplay(const TEnvironment& environment);

// The one line (without a line end) for Qt's fatal failure to start any
// platform: which displays or platforms failed, and what to do. qtMessages
// are what Qt logged meanwhile, in order; it names each platform it tried as
// 'Qt platform plugin "NAME"', with "Could not find" where none is installed.
// The environment gives the displays Qt used.
std::string PlatformFailureLine(const std::vector<std::string>& qtMessages, const TEnvironment& environment);

// The process's own environment.
std::string ProcessEnvironment(const char* name);
