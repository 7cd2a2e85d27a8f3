// Reading the committed pictures, and the Qt application that drawing
// needs (fonts come from fontconfig through the offscreen platform).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texwater::assets::test {

// Path of a file under the repository's assets/ folder.
std::string AssetPath(const std::string& name);

// The file's bytes; empty when it cannot be read.
std::vector<std::uint8_t> ReadAsset(const std::string& name);

// Creates the QGuiApplication once for the whole test program.
void EnsureGuiApplication();

}  // namespace texwater::assets::test
