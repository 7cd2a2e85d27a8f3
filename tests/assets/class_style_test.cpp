// The style table the triangle picture is drawn from.
#include <gtest/gtest.h>

#include "tools/assetgen/texture_class.h"

namespace texwater::assets::test {
namespace {

// Requires entry i to carry class value i and a non-empty first label line, and compares each fill
// only with earlier entries, so every pair is checked once and no entry meets itself.
TEST(ClassStyle, StylesAreListedInClassOrderWithDistinctFills) {
    const auto& styles = ClassStyles();
    for (int i = 0; i < kTextureClassCount; ++i) {
        EXPECT_EQ(static_cast<int>(styles[i].textureClass), i);
        EXPECT_FALSE(styles[i].labelLines[0].empty());
        for (int j = 0; j < i; ++j) {
            const Rgb a = styles[i].fill, b = styles[j].fill;
            EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << "classes " << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace texwater::assets::test
