// Start-up without a display: which environments let a platform start, and
// the one line shown when none can.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/display_check.h"

namespace {

struct DisplayCase {
    const char* Name;
    std::map<std::string, std::string> Environment;
    const char* Line;  // empty: a platform can be reached
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.Name; }

class DisplayCheckTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheckTest, SaysWhatIsMissing) {
    const DisplayCase& c = GetParam();
    const auto environment = [&](const char* name) {
        const auto found = c.Environment.find(name);
        return found == c.Environment.end() ? std::string() : found->second;
    };
    EXPECT_EQ(MissingDisplay(environment), c.Line);
}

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

}  // namespace
