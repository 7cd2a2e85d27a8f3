// The twelve USDA soil texture classes: which class a texture belongs to and
// the class's name.
//
// Glossary
//   clay, sand, silt   percent by mass of the mineral fraction; silt is the
//                      remainder, 100 - clay - sand, for a whole-percent reading
//   limit              a straight line on the triangle where the class changes
//
// Boundary rule, as the USDA definitions state it: "or more" and "or less"
// include the limit, "more than" and "less than" exclude it, and where a range
// "a to b %" meets a class of "b % or more", a texture exactly at b belongs to
// the latter: 40 % clay is clay, not clay loam; 27 % clay is clay loam, not
// loam. For whole percentages "more than 45 % sand" reads "46 % or more", so
// the classifier is written with ">=" and "<" only, and a limit on a
// real-valued clay or sand falls where its whole part crosses it.
//
// The sand and loamy sand limits, silt + 1.5 clay < 15 and silt + 2 clay < 30,
// are written in sand and clay (silt = 100 - clay - sand): for whole
// percentages they are the same limits.
#pragma once

#include <cstdint>
#include <string_view>

namespace texwater {

enum class TTextureClass {
    Clay, SiltyClay, SandyClay, ClayLoam, SiltyClayLoam, SandyClayLoam,
    Loam, SiltLoam, SandyLoam, LoamySand, Sand, Silt,
};
inline constexpr int kTextureClassCount = 12;

// Class of a texture. T is int for a whole-percent reading, or double for a
// smooth reading (the triangle picture is drawn from one). Precondition:
// clay, sand and silt within 0..100 and summing to 100 (a smooth reading may
// stray by a little; the result then is the class of the nearest side).
template <typename T>
TTextureClass ClassifyTexture(T clay, T sand, T silt) {
    using C = TTextureClass;
    if (2 * sand - clay >= 171) return C::Sand;
    if (2 * (sand - clay) >= 141) return C::LoamySand;
    if (clay >= 40) {
        if (silt >= 40) return C::SiltyClay;
        return sand >= 46 ? C::SandyClay : C::Clay;
    }
    if (clay >= 35 && sand >= 46) return C::SandyClay;
    if (clay >= 27) {
        if (sand >= 46) return C::SandyClayLoam;
        return sand >= 21 ? C::ClayLoam : C::SiltyClayLoam;
    }
    if (clay >= 20 && sand >= 46 && silt < 28) return C::SandyClayLoam;
    if (silt >= 80 && clay < 12) return C::Silt;
    if (silt >= 50) return C::SiltLoam;
    if (clay >= 7 && silt >= 28 && sand < 53) return C::Loam;
    return C::SandyLoam;
}

// Class of whole-percent clay and sand (silt = 100 - clay - sand).
// Precondition: 0 <= clay, 0 <= sand, clay + sand <= 100 (asserted in debug
// builds); every texture the triangle reads satisfies it.
TTextureClass TextureClassOf(std::int32_t clay, std::int32_t sand);

// The class's name in sentence case, e.g. "Sandy clay loam".
std::string_view TextureClassName(TTextureClass textureClass);

}  // namespace texwater
