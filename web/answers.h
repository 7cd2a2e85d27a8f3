// The page's answers about the 1986 model, as JSON text: a press on the
// triangle picture, a typed texture, the pixel that gives a texture, and the
// model's rate for the benchmark. The same text natively and in WebAssembly;
// README.md in this folder gives each answer's members.
//
// Glossary
//   picture   the 378 x 335 triangle picture, pixels from the top-left
//   texture   whole percents of clay, sand and silt (model/texture.h)
//   shown     a value's text exactly as the window shows it, unit included
//   stored    a double of the model's record, in its shortest round-trip text
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace texwater::web {

// The press at picture pixel (x, y): {"inside":false}, or the texture there,
// everything CalculateJson gives for it and where the window puts the
// texture labels.
std::string PressJson(std::int32_t x, std::int32_t y);

// The results of a texture typed as text, or the fields' errors.
std::string CalculateJson(std::string_view clayText, std::string_view sandText);

// A picture pixel whose press gives exactly clay and sand (whole percents):
// of all such pixels the nearest to the texture's ideal point on the
// triangle, ties to the upper, then the left one. {"found":false} when no
// pixel gives it or the texture is not one.
std::string LocateJson(std::int32_t clay, std::int32_t sand);

// Sums a few quantities of the model's record over every whole-percent
// texture (5,151), rounds times: a loop of the model alone for timing it.
double ModelChecksum(std::int32_t rounds);

}  // namespace texwater::web
