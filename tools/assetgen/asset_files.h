// The picture files of assets/ and how each is made.
#pragma once

#include <QDir>
#include <QString>
#include <cstdint>
#include <vector>

namespace texwater::assets {

inline constexpr int kJpegQuality = 97;
inline constexpr int kDesktopIconSize = 64;
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128};  // icons/hicolor

// The bytes of each committed file, as the generator makes them.
std::vector<std::uint8_t> TriangleJpeg();
std::vector<std::uint8_t> DrainageArrowBmp();
std::vector<std::uint8_t> LogoJpeg();
std::vector<std::uint8_t> IconIco();

// Writes triangle.jpg, arrow.bmp, logo.jpg, texwater.ico, texwater.png and
// icons/hicolor/texwater-<size>.png into the folder, creating it as needed.
// Throws std::runtime_error when a file cannot be written.
void WriteAllAssets(const QDir& folder);

}  // namespace texwater::assets
