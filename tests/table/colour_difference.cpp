/*
 * Measures how different two sRGB colours look. LabOfSrgb turns the channels into linear light,
 * then XYZ, then CIELAB relative to the white point; Ciede2000 takes two such results and combines
 * their lightness, chroma and hue differences. The results depend on the arguments and fixed
 * constants alone. Hues are kept in degrees and turned to radians for the sines and cosines.
 */
#include "tests/table/colour_difference.h"

#include <cmath>

namespace texwater::table::testing {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWhiteX = 0.95047, kWhiteY = 1.0, kWhiteZ = 1.08883;  // D65
constexpr double kPow25To7 = 6103515625.0;                             // 25^7

double Radians(double degrees) { return degrees * kPi / 180; }
double Degrees(double radians) { return radians * 180 / kPi; }

// sRGB channel 0..255 to linear light 0..1.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabF(double t) {
    constexpr double kDelta = 6.0 / 29;
    // The cube root and the straight line meet at t = (6/29)^3, where both give 6/29.
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29;
}

// Hue angle of (a, b) in degrees 0..360; 0 for a grey.
double HueDegrees(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = Degrees(std::atan2(b, a));
    // atan2 covers -180 to 180 degrees, so -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

double Pow7Ratio(double c) {
    const double c7 = std::pow(c, 7);
    // The constant keeps the denominator above 0 for a grey; at c = 25 the result is sqrt(1/2),
    // about 0.71.
    return std::sqrt(c7 / (c7 + kPow25To7));
}

}  // namespace

Lab LabOfSrgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const double lr = Linear(r), lg = Linear(g), lb = Linear(b);
    const double x = 0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb;
    const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
    const double z = 0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb;
    const double fx = LabF(x / kWhiteX), fy = LabF(y / kWhiteY), fz = LabF(z / kWhiteZ);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The formula and its notation as published (Sharma, Wu and Dalal 2005,
// equations 1 to 19).
double Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double g = 0.5 * (1 - Pow7Ratio((c1 + c2) / 2));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    const double hp1 = HueDegrees(a1, first.b), hp2 = HueDegrees(a2, second.b);

    const double dL = second.l - first.l, dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        // Takes the short way round the circle: from 350 to 10 degrees is -340, which becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    const double lMean = (first.l + second.l) / 2, cMean = (cp1 + cp2) / 2;
    // A grey has hue 0, so with one grey the sum is already the other colour's hue.
    double hMean = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        const bool near = std::abs(hp1 - hp2) <= 180;  // else the mean lies across 0/360 degrees
        // Hues 300 and 20 are 280 apart and sum to 320, so their mean is (320 + 360) / 2 = 340,
        // not 160.
        hMean = near ? (hp1 + hp2) / 2 : (hp1 + hp2 < 360) ? (hp1 + hp2 + 360) / 2 : (hp1 + hp2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rC = 2 * Pow7Ratio(cMean);
    const double sL = 1 + 0.015 * (lMean - 50) * (lMean - 50) / std::sqrt(20 + (lMean - 50) * (lMean - 50));
    const double sC = 1 + 0.045 * cMean, sH = 1 + 0.015 * cMean * t;
    // Couples the chroma and hue differences mainly near hue 275, where dTheta reaches 30; far
    // from it the term fades towards 0.
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

}  // namespace texwater::table::testing
