/*
 * Derives silt as the remainder so that whole-percent clay and sand can go through
 * ClassifyTexture, and names a class by using its enum value as an index.
 */
#include "model/texture_class.h"

#include <array>
#include <cassert>

namespace texwater {

TTextureClass TextureClassOf(std::int32_t clay, std::int32_t sand) {
    assert(clay >= 0 && sand >= 0 && clay + sand <= 100);
    return ClassifyTexture(clay, sand, 100 - clay - sand);
}

std::string_view TextureClassName(TTextureClass textureClass) {
    // In TTextureClass order.
    static constexpr std::array<std::string_view, kTextureClassCount> kNames{
        "Clay",       "Silty clay", "Sandy clay", "Clay loam",  "Silty clay loam", "Sandy clay loam",
        "Loam",       "Silt loam",  "Sandy loam", "Loamy sand", "Sand",            "Silt",
    };
    // at() throws std::out_of_range for a value outside the enumerators.
    return kNames.at(static_cast<std::size_t>(textureClass));
}

}  // namespace texwater
