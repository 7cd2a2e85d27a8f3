// Start-up without a display: which environments let a platform start, and
// the one line shown when none can; and the one line made of Qt's messages
// when a display is set but none of Qt's platforms could start.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/display_check.h"

namespace {

using VariableMap = std::map<std::string, std::string>;

// Stands in for the process environment, so no test has to change the real one. The lambda refers
// to the map and does not copy it, so the map must outlive the reader; the tests pass a map held
// by the test's parameter. An absent variable reads as an empty string, the same as one set to
// nothing.
TEnvironment Reader(const VariableMap& variables) {
    return [&](const char* name) {
        const auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    };
}

// Name becomes part of the test's name, so it must be unique in the list and made of letters,
// digits and underscores. Environment lists only the variables that are set.
struct DisplayCase {
    const char* Name;
    std::map<std::string, std::string> Environment;
    const char* Line;  // empty: a platform can be reached
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the struct's
// raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.Name; }

class DisplayCheckTest : public ::testing::TestWithParam<DisplayCase> {};

// Compares the whole line, so any change of wording has to be made in the cases too.
TEST_P(DisplayCheckTest, SaysWhatIsMissing) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(MissingDisplay(Reader(c.Environment)), c.Line);
}

// Without QT_QPA_PLATFORM, either display variable is enough. With it, xcb needs DISPLAY and the
// wayland platforms need WAYLAND_DISPLAY, while other platforms, even unknown ones, are let
// through. In a list split by semicolons one reachable entry is enough: "wayland;xcb" with only
// DISPLAY set passes through xcb. If none is reachable, each missing variable is named once, so
// "wayland;xcb;wayland-egl" names WAYLAND_DISPLAY a single time. A list of separators alone counts
// as no choice.
INSTANTIATE_TEST_SUITE_P(
    StartUp, DisplayCheckTest,
    ::testing::Values(
        DisplayCase{"X11Session", {{"DISPLAY", ":0"}}, ""},
        DisplayCase{"WaylandSession", {{"WAYLAND_DISPLAY", "wayland-0"}}, ""},
        DisplayCase{"NoSession", {}, "texwater: no display: run it in a desktop session "
                                     "(neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        DisplayCase{"EmptyVariablesAreUnset",
                    {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
                    "texwater: no display: run it in a desktop session "
                    "(neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        DisplayCase{"Offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        DisplayCase{"VncWithOptions", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, ""},
        DisplayCase{"FrameBuffer", {{"QT_QPA_PLATFORM", "linuxfb"}}, ""},
        DisplayCase{"EglFs", {{"QT_QPA_PLATFORM", "eglfs"}}, ""},
        DisplayCase{"Minimal", {{"QT_QPA_PLATFORM", "minimal"}}, ""},
        DisplayCase{"UnknownPlatformIsQtsToReport", {{"QT_QPA_PLATFORM", "someday"}}, ""},
        DisplayCase{"XcbWithDisplay", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, ""},
        DisplayCase{"XcbWithOnlyWayland", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                    "texwater: no display: run it in a desktop session "
                    "(QT_QPA_PLATFORM=xcb needs DISPLAY, which is unset)"},
        DisplayCase{"WaylandEglWithOnlyX11", {{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":0"}},
                    "texwater: no display: run it in a desktop session "
                    "(QT_QPA_PLATFORM=wayland-egl needs WAYLAND_DISPLAY, which is unset)"},
        DisplayCase{"FallbackListReachesX11", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, ""},
        DisplayCase{"FallbackListReachesOffscreen", {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, ""},
        DisplayCase{"FallbackListReachesNothing", {{"QT_QPA_PLATFORM", "wayland;xcb;wayland-egl"}},
                    "texwater: no display: run it in a desktop session "
                    "(QT_QPA_PLATFORM=wayland;xcb;wayland-egl needs WAYLAND_DISPLAY or DISPLAY; neither is set)"},
        DisplayCase{"OnlySeparatorsMeanQtsChoice", {{"QT_QPA_PLATFORM", ";"}, {"DISPLAY", ":0"}}, ""}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.Name); });

// Qt's own texts, as Qt 6 logs them on the way to its fatal message.
const std::string kFatal =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.\n";
// This message carries the display's name at its end; with DISPLAY unset, the name is empty, as
// one case below has it.
const std::string kNoXcbConnection = "could not connect to display :99";
// "Could not load ... even though it was found" means that the plugin is installed but failed to
// start, so the advice concerns the display or another platform.
const std::string kXcbFailed = "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";
// "Could not find" means that the plugin is not installed, which calls for different advice:
// install it or choose another.
const std::string kNoWaylandPlugin = "Could not find the Qt platform plugin \"wayland\" in \"\"";
// The quoted name is the full platform name, here wayland-egl, yet the expected line speaks of the
// Wayland display, as for any wayland platform in these cases.
const std::string kWaylandFailed =
    "Could not load the Qt platform plugin \"wayland-egl\" in \"\" even though it was found.";

// QtMessages are in the order in which Qt logs them, with the fatal one last where there is one.
// Variables is the environment at that time, needed because the messages alone don't always name
// the display.
struct PlatformFailureCase {
    const char* Name;
    std::vector<std::string> QtMessages;
    VariableMap Variables;
    const char* Line;
};

void PrintTo(const PlatformFailureCase& c, std::ostream* out) { *out << c.Name; }

class PlatformFailureTest : public ::testing::TestWithParam<PlatformFailureCase> {};

// The messages and variables are passed in, so the line can be checked without starting Qt or
// having a display.
TEST_P(PlatformFailureTest, NamesWhatFailedAndWhatToDo) {
    const PlatformFailureCase& c = GetParam();
    EXPECT_EQ(PlatformFailureLine(c.QtMessages, Reader(c.Variables)), c.Line);
}

// The line names the cause that the user can act on, not the last message logged. In the second
// case xcb fails as well, but only because DISPLAY is unset, so the missing wayland plugin is
// named first. With WAYLAND_DISPLAY unset, the display is given as wayland-0. The fatal message
// has several lines, and none of its text may reach the result. Wording that isn't recognised
// gives the general line, even with DISPLAY set.
INSTANTIATE_TEST_SUITE_P(
    StartUp, PlatformFailureTest,
    ::testing::Values(
        // A stale DISPLAY: an old SSH session, a restarted server, no cookie.
        PlatformFailureCase{"XServerNotAnswering",
                            {kNoXcbConnection, kXcbFailed, kFatal},
                            {{"DISPLAY", ":99"}},
                            "texwater: cannot open display :99 (is an X server running there, and may this user "
                            "connect?)"},
        // Qt tries Wayland first where WAYLAND_DISPLAY is set, then X11.
        PlatformFailureCase{"NoWaylandPlatformAndNoX11",
                            {kNoWaylandPlugin, "could not connect to display ", kXcbFailed, kFatal},
                            {{"WAYLAND_DISPLAY", "wayland-1"}},
                            "texwater: Qt's \"wayland\" platform is not installed, and DISPLAY is unset (install "
                            "it, or choose an installed one with QT_QPA_PLATFORM)"},
        PlatformFailureCase{"NoWaylandCompositorAnswering",
                            {"Failed to create wl_display (No such file or directory)", kWaylandFailed, kFatal},
                            {{"WAYLAND_DISPLAY", "wayland-1"}, {"QT_QPA_PLATFORM", "wayland-egl"}},
                            "texwater: cannot connect to the Wayland display wayland-1 (is a Wayland compositor "
                            "running there, and may this user connect?)"},
        PlatformFailureCase{"WaylandsDefaultDisplay",
                            {kWaylandFailed, kFatal},
                            {{"QT_QPA_PLATFORM", "wayland-egl"}},
                            "texwater: cannot connect to the Wayland display wayland-0 (is a Wayland compositor "
                            "running there, and may this user connect?)"},
        PlatformFailureCase{"OtherPlatformFailing",
                            {"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it was found.",
                             kFatal},
                            {{"QT_QPA_PLATFORM", "eglfs"}},
                            "texwater: Qt's \"eglfs\" platform cannot start (choose another one with "
                            "QT_QPA_PLATFORM)"},
        // Another Qt's wording: still one line, with no advice that misleads.
        PlatformFailureCase{"UnknownWording",
                            {"something else went wrong"},
                            {{"DISPLAY", ":99"}},
                            "texwater: the window system cannot be started (run it in a desktop session)"}),
    [](const ::testing::TestParamInfo<PlatformFailureCase>& info) { return std::string(info.param.Name); });

}  // namespace
