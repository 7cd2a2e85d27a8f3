#include "app/display_check.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Platforms that draw into memory, a VNC server or the console's frame
// buffer: they need no desktop session.
constexpr std::array<std::string_view, 8> kHeadless = {"offscreen", "minimal", "minimalegl",   "vnc",
                                                       "eglfs",     "linuxfb", "vkkhrdisplay", "directfb"};

const std::string kNoDisplay = "texwater: no display: run it in a desktop session (";

// The variable a platform needs; empty for a headless platform and for one
// this program does not know (Qt reports that itself).
std::string VariableOf(std::string_view platform) {
    if (platform == "xcb") return "DISPLAY";
    if (platform.starts_with("wayland")) return "WAYLAND_DISPLAY";
    return {};
}

// "xcb;wayland:option": the platforms "xcb" and "wayland", in Qt's order.
std::vector<std::string_view> PlatformsOf(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view name = list.substr(0, std::min(list.find(':'), end));
        if (!name.empty()) names.push_back(name);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

// The variables the named platforms need, none of which is set; empty when
// one of them can start.
std::vector<std::string> UnsetVariables(const std::vector<std::string_view>& platforms,
                                        const TEnvironment& environment) {
    std::vector<std::string> unset;
    for (const std::string_view platform : platforms) {
        const std::string variable = VariableOf(platform);
        if (variable.empty() || !environment(variable.c_str()).empty()) return {};
        if (std::find(unset.begin(), unset.end(), variable) == unset.end()) unset.push_back(variable);
    }
    return unset;
}

}  // namespace

std::string MissingDisplay(const TEnvironment& environment) {
    const std::string list = environment("QT_QPA_PLATFORM");
    const std::vector<std::string_view> platforms = PlatformsOf(list);
    if (platforms.empty()) {
        // Qt picks X11 or Wayland itself.
        if (!environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty()) return {};
        return kNoDisplay + "neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    const std::vector<std::string> unset = UnsetVariables(platforms, environment);
    if (unset.empty()) return {};
    const std::string needs = "QT_QPA_PLATFORM=" + list + " needs ";
    if (unset.size() == 1) return kNoDisplay + needs + unset[0] + ", which is unset)";
    return kNoDisplay + needs + unset[0] + " or " + unset[1] + "; neither is set)";
}

std::string ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
