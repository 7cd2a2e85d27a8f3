#include "tests/assets/asset_files_for_test.h"

#include <QGuiApplication>
#include <fstream>
#include <iterator>

// Fontconfig keeps caches it never frees while Qt's font database lives;
// LeakSanitizer (TEXWATER_SANITIZE builds) would report them at exit. It
// asks this function for suppressions; other builds never call it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace texwater::assets::test {

std::string AssetPath(const std::string& name) { return std::string(TEXWATER_ASSET_DIR) + "/" + name; }

std::vector<std::uint8_t> ReadAsset(const std::string& name) {
    std::ifstream file(AssetPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "texwater_assets_tests";
    static char* argv[] = {name, nullptr};
    // Kept for the life of the program: destroying it among the static
    // destructors at exit would race Qt's own clean-up.
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

}  // namespace texwater::assets::test
