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

namespace {

// One platform Qt tried: its name, and whether Qt found it installed (and
// so could not connect) or not at all.
struct TFailedPlatform {
    std::string Name;
    bool Installed;
};

std::vector<TFailedPlatform> FailedPlatformsOf(const std::vector<std::string>& messages) {
    const std::string_view marker = "Qt platform plugin \"";
    std::vector<TFailedPlatform> failed;
    for (const std::string_view message : messages) {
        const std::size_t at = message.find(marker);
        if (at == std::string_view::npos) continue;
        const std::size_t start = at + marker.size();
        const std::size_t end = message.find('"', start);
        if (end == std::string_view::npos) continue;
        const bool missing = message.substr(0, at).find("Could not find") != std::string_view::npos;
        failed.push_back({std::string(message.substr(start, end - start)), !missing});
    }
    return failed;
}

// What failed, and what to do about it.
struct TReason {
    std::string What;
    std::string Advice;
};

TReason ReasonOf(const TFailedPlatform& platform, const TEnvironment& environment) {
    const std::string quoted = "Qt's \"" + platform.Name + "\" platform";
    if (!platform.Installed) {
        return {quoted + " is not installed", "install it, or choose an installed one with QT_QPA_PLATFORM"};
    }
    if (platform.Name == "xcb") {
        const std::string display = environment("DISPLAY");
        if (display.empty()) return {"DISPLAY is unset", "run it in a desktop session"};
        return {"cannot open display " + display, "is an X server running there, and may this user connect?"};
    }
    if (platform.Name.starts_with("wayland")) {
        const std::string display = environment("WAYLAND_DISPLAY");
        return {"cannot connect to the Wayland display " + (display.empty() ? "wayland-0" : display),
                "is a Wayland compositor running there, and may this user connect?"};
    }
    return {quoted + " cannot start", "choose another one with QT_QPA_PLATFORM"};
}

}  // namespace

std::string PlatformFailureLine(const std::vector<std::string>& qtMessages, const TEnvironment& environment) {
    const std::vector<TFailedPlatform> failed = FailedPlatformsOf(qtMessages);
    if (failed.empty()) return "texwater: the window system cannot be started (run it in a desktop session)";
    // Every platform tried, and the advice for the one Qt tried first.
    std::string line = "texwater: ";
    std::string advice;
    for (const TFailedPlatform& platform : failed) {
        const TReason reason = ReasonOf(platform, environment);
        if (advice.empty()) {
            advice = reason.Advice;
        } else {
            line += ", and ";
        }
        line += reason.What;
    }
    return line + " (" + advice + ")";
}

std::string ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
