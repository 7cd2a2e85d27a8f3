// The plot's dots from the texture as measured: a real-valued texture is
// drawn where it lies and in the class texture_class gives it, not at the
// whole percents the model is given.
#include <gtest/gtest.h>

#include "model/particle_size.h"
#include "model/texture_systems.h"
#include "table/plot_samples.h"

namespace texwater::table {
namespace {

using S = ClassSystem;

TEST(MeasuredTexture, UsdaDotsLieAtTheMeasuredTexture) {
    // 57.2/2.9/39.9 is a Clay (silt under 40); rounded to 57/3/40 it would
    // be a Silty clay.
    const UsedTexture texture{57, 3, 57.2, 2.9};
    ASSERT_NE(ClassOf(S::Usda, 57, 3), ClassOf(S::Usda, 57.2, 2.9));
    const struct {
        double inputLimitUm, sandAt50;
    } kCases[] = {{50, 2.9}, {63, SandAtLimit(57.2, 2.9, 63, 50)}};
    for (const auto& c : kCases) {
        PlotSamples samples;
        AddToPlot(samples, S::Usda, c.inputLimitUm, texture);
        const std::vector<PlotDot> dots = samples.Dots();
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_EQ(dots[0].clay, 57.2) << c.inputLimitUm;
        EXPECT_EQ(dots[0].sand, c.sandAt50) << c.inputLimitUm;
        EXPECT_EQ(dots[0].textureClass, ClassOf(S::Usda, 57.2, c.sandAt50)) << c.inputLimitUm;
    }
}

}  // namespace
}  // namespace texwater::table
