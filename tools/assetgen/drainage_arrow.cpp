#include "tools/assetgen/drainage_arrow.h"

#include <array>

namespace texwater::assets {

namespace {
constexpr int kWidth = 113, kHeight = 89;
constexpr int kShaftLeft = 34, kShaftRight = 77, kShaftTop = 22, kShaftBottom = 45;
// The head is symmetric about column 54: row kHeadTop + k runs from column
// kHeadLeft[k] to 108 - kHeadLeft[k], narrowing to the tip pixel (54, 75).
constexpr int kHeadTop = 46, kHeadMirror = 108;
constexpr std::array<int, 30> kHeadLeft{6,  7,  9,  11, 12, 14, 16, 17, 19, 21, 22, 24, 26, 27, 29,
                                        31, 32, 34, 35, 37, 39, 40, 42, 44, 45, 47, 49, 50, 52, 54};

void FillRow(QImage& image, int y, int left, int right) {
    for (int x = left; x <= right; ++x) image.setPixel(x, y, kArrowBody);
}
}  // namespace

QImage DrawDrainageArrow() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kArrowGround);
    for (int y = kShaftTop; y <= kShaftBottom; ++y) FillRow(image, y, kShaftLeft, kShaftRight);
    for (int k = 0; k < static_cast<int>(kHeadLeft.size()); ++k)
        FillRow(image, kHeadTop + k, kHeadLeft[k], kHeadMirror - kHeadLeft[k]);
    return image;
}

}  // namespace texwater::assets
