// Soil texture class systems: USDA (the window's), FAO/HYPRES, UK SSEW and
// German KA5. Each system reads sand and silt at its own silt/sand limit; the
// data of each is one table in texture_systems.cpp (polygons or limit
// rectangles, see texture_system_data.h), read by one classifier.
//
// Glossary
//   clay       percent by mass finer than 2 µm, 0..100
//   sand       percent by mass between the system's silt/sand limit and
//              2 mm, 0..100 - clay
//   silt       100 - clay - sand, between 2 µm and the limit
//   limit      the silt/sand particle size: USDA and FAO/HYPRES 50 µm, UK
//              SSEW 60 µm, KA5 63 µm (see particle_size.h for moving a
//              texture from one limit to another, an approximation)
//   class      index into the system's class list, 0..ClassCount - 1; for
//              USDA the value of TTextureClass
//
// Boundary rules: which class a texture exactly on a limit belongs to.
//   USDA, polygons (50 µm) at the published limits, with the polygon rule
//     given for UK SSEW below. For whole percents that is texture_class.h's
//     rule: ClassOf equals TextureClassOf on every whole-percent texture.
//     A real-valued texture reads the limits as written ("more than 45 %" is
//     > 45), where the window's smooth picture (ClassifyTexture) reads them
//     as whole percents ("46 % or more").
//   FAO/HYPRES, limits on clay C and sand S (50 µm), as commonly read:
//     Coarse C < 18 and S > 65; Medium 18 <= C < 35 and S >= 15, or C < 18
//     and 15 <= S <= 65; Medium fine C < 35 and S < 15; Fine 35 <= C < 60;
//     Very fine C >= 60. So a clay limit belongs to the finer class, S = 65
//     to Medium (not Coarse) and S = 15 to Medium (not Medium fine).
//   UK SSEW, polygons (60 µm): a texture on a limit belongs to the class that
//     lies toward more clay and more silt: the class it enters when moved by
//     +1 clay, +1 silt, -2 sand (no limit runs in that direction, so exactly
//     one class is entered). A class keeps its stretch of the triangle's own
//     sides.
//   KA5, rectangles of clay and silt (63 µm): the lower limit belongs to the
//     class and the upper limit to the next one, except where nothing lies
//     beyond it: at 100 %, and on the side without sand (sand = 0). There,
//     at clay/silt 8/92, 12/88, 17/83, 25/75, 35/65, 45/55 and 65/35, a
//     class's upper silt limit meets the side at its own lower clay limit and
//     no rectangle would hold the texture under the plain rule; the upper silt
//     limit belongs to the class (Ut2, Ut3, Ut4, Tu4, Tu3, Tu2, Tt), as 100 %
//     does. The rectangles otherwise tile the triangle without gap or overlap.
//
// A texture a little outside the triangle (a sum over 100 by rounding, a
// negative hair) is first moved onto it: clay to 0..100, then sand to
// 0..100 - clay. So every texture gets exactly one class.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace texwater {

enum class ClassSystem { Usda, Hypres, Uk, Ka5 };
inline constexpr std::array<ClassSystem, 4> kClassSystems{ClassSystem::Usda, ClassSystem::Hypres,
                                                           ClassSystem::Uk, ClassSystem::Ka5};

// The key on the command line and in column names: "usda", "hypres", "uk", "ka5".
std::string_view ClassSystemKey(ClassSystem system);
std::optional<ClassSystem> ClassSystemFromKey(std::string_view key);

// The name for people: "USDA", "FAO/HYPRES", "UK SSEW", "KA5".
std::string_view ClassSystemName(ClassSystem system);

// The silt/sand limit the system reads sand at, µm: 50, 50, 60, 63.
double ClassSystemSandLimitUm(ClassSystem system);

int ClassCount(ClassSystem system);

// The class's name: sentence case for USDA, FAO/HYPRES and UK ("Sandy silt
// loam"), the KA5 symbol for KA5 ("Slu"). Precondition: 0 <= textureClass <
// ClassCount(system).
std::string_view ClassName(ClassSystem system, int textureClass);

// Class of clay and sand, sand at the system's own limit. Precondition: both
// finite.
int ClassOf(ClassSystem system, double clay, double sand);

// How many of the system's table entries hold the texture under its boundary
// rule: 1 everywhere on the triangle when the data tiles it. For checking
// the data.
int EntriesHolding(ClassSystem system, double clay, double sand);

}  // namespace texwater
