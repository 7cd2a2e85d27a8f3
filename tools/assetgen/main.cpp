// Draws the pictures that the window builds in and writes them to a folder.
// Not run by the build: its output is committed under assets/. After
// changing a drawing, remake them from the repository root with
//
//   cmake --build build --target texwater_assetgen
//   build/tools/assetgen/texwater_assetgen assets
//
// and commit the changed files together with the change.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "tools/assetgen/asset_files.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    // Fonts come from fontconfig; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        texwater::assets::WriteAllAssets(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "texwater_assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
