#include "table/triangle_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/texture_regions.h"
#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr std::string_view kFont = "Liberation Sans, Arial, Helvetica, sans-serif";
constexpr double kLegendX = 840;
constexpr double kLegendTop = 104;
constexpr double kGroupLegendX = kPlotWidth;  // the group legend's column, right of the class legend
constexpr double kGroupLegendWidth = 290;
constexpr std::size_t kGroupTextChars = 28;  // longer group values and column names are shortened
constexpr double kTickLength = 7;
// From a side of the triangle to the nearest edge of its tick labels: more
// than the largest dot reaches beyond the side, so labels stay clear.
constexpr double kTickLabelClearance = kDotMaxRadius + 4;
constexpr std::string_view kNameInk = "#1f1f1f";
// A light halo under text drawn over dots and lines: it keeps the text
// legible however dense the dots beneath.
constexpr std::string_view kHalo =
    " fill=\"#fff\" stroke=\"#fff\" stroke-width=\"3.5\" stroke-linejoin=\"round\" opacity=\"0.85\"";
// Dots: a thin dark outline tells each from its region, and from the dots
// it overlaps.
constexpr std::string_view kDotOutline = " stroke=\"#000\" stroke-opacity=\"0.7\" stroke-width=\"0.6\"";
constexpr double kCos60 = 0.5, kSin60 = 0.866025404;

// A small writer of SVG elements into one string.
class Svg {
public:
    std::string& Text() { return out_; }

    void Open(std::string_view element) {
        out_ += '<';
        out_ += element;
    }
    void Attribute(std::string_view name, double value) {
        Start(name);
        AppendNumber(out_, value);
        out_ += '"';
    }
    void Attribute(std::string_view name, std::string_view value) {
        Start(name);
        AppendXmlText(out_, value);
        out_ += '"';
    }
    void Points(std::string_view name, const std::vector<PlotPoint>& points) {
        Start(name);
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0) out_ += ' ';
            AppendNumber(out_, points[i].x);
            out_ += ',';
            AppendNumber(out_, points[i].y);
        }
        out_ += '"';
    }
    void Close() { out_ += "/>\n"; }
    void CloseWithText(std::string_view element, std::string_view text) {
        out_ += '>';
        AppendXmlText(out_, text);
        out_ += "</";
        out_ += element;
        out_ += ">\n";
    }
    void Raw(std::string_view text) { out_ += text; }

    void Line(PlotPoint a, PlotPoint b) {
        Open("line");
        Attribute("x1", a.x), Attribute("y1", a.y), Attribute("x2", b.x), Attribute("y2", b.y);
        Close();
    }

private:
    void Start(std::string_view name) {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
    }
    std::string out_;
};

PlotPoint Offset(PlotPoint p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// Class colours, fill and dot ink, as (fill, ink) pairs in class order.
// Each main group has a hue family (sands yellow, loams ochre, clays red to
// purple, silts green to blue), its classes graded in lightness, chroma and
// hue within it; the shades were chosen by a search that maximised the
// CIEDE2000 difference between neighbouring regions and neighbouring
// legend rows, and kept them pastel (the palette test holds them to it).
// Fills stay light (CIELAB L* 70..94) so that dark names and outlined dots
// read on every one; a dot's ink is its fill's hue, darker (L* 30..52).
struct ClassColours {
    Rgb fill, ink;
};

constexpr ClassColours kUsdaColours[] = {
    // Clay .. Silt, as TTextureClass
    {{0xea, 0xa3, 0xaa}, {0x89, 0x32, 0x41}}, {{0xdd, 0xc6, 0xd0}, {0x98, 0x47, 0x72}},
    {{0xd3, 0xa7, 0xde}, {0x6e, 0x3c, 0x7e}}, {{0xc0, 0xa7, 0x91}, {0x68, 0x3d, 0x07}},
    {{0xfc, 0xbe, 0xa8}, {0x98, 0x4f, 0x35}}, {{0xff, 0xea, 0xdd}, {0xab, 0x6e, 0x41}},
    {{0xe9, 0xb5, 0xa9}, {0x90, 0x42, 0x33}}, {{0x95, 0xd8, 0xd6}, {0x2a, 0x6d, 0x6c}},
    {{0xe5, 0xe5, 0xba}, {0x77, 0x7b, 0x33}}, {{0xe1, 0xc8, 0xb0}, {0x86, 0x5a, 0x22}},
    {{0xcf, 0xcf, 0x9a}, {0x62, 0x67, 0x20}}, {{0xb9, 0xdc, 0xf2}, {0x50, 0x71, 0x85}},
};
constexpr ClassColours kHypresColours[] = {
    // Coarse .. Very fine
    {{0xeb, 0xd5, 0xa2}, {0x80, 0x6b, 0x27}}, {{0xf3, 0xc1, 0xaf}, {0x98, 0x4f, 0x35}},
    {{0x95, 0xd8, 0xd6}, {0x2a, 0x6d, 0x6c}}, {{0xec, 0xad, 0xdd}, {0x88, 0x3e, 0x7a}},
    {{0xf7, 0xcd, 0xd0}, {0xab, 0x50, 0x5d}},
};
constexpr ClassColours kUkColours[] = {
    // Clay .. Sand
    {{0xf6, 0xdc, 0xe2}, {0xb5, 0x5a, 0x77}}, {{0xe4, 0xae, 0xf1}, {0x7d, 0x40, 0x90}},
    {{0xde, 0xa8, 0xb6}, {0x88, 0x31, 0x50}}, {{0xff, 0xbc, 0xad}, {0x9b, 0x4c, 0x3c}},
    {{0xc5, 0xa4, 0x94}, {0x72, 0x36, 0x14}}, {{0xf9, 0xde, 0xc6}, {0x9f, 0x6c, 0x37}},
    {{0xe3, 0xd8, 0xa3}, {0x76, 0x6e, 0x27}}, {{0xd9, 0x9f, 0x76}, {0x70, 0x37, 0x05}},
    {{0xac, 0xef, 0xec}, {0x40, 0x81, 0x80}}, {{0xf3, 0xc3, 0x90}, {0x88, 0x59, 0x1a}},
    {{0xc8, 0xc1, 0xa4}, {0x61, 0x5b, 0x13}},
};
constexpr ClassColours kKa5Colours[] = {
    // sands Ss .. St3
    {{0xd5, 0xcd, 0xa3}, {0x6c, 0x65, 0x1d}}, {{0xe7, 0xc6, 0xa5}, {0x86, 0x5a, 0x22}},
    {{0xda, 0xda, 0xa4}, {0x6c, 0x71, 0x2a}}, {{0xe4, 0xbb, 0x77}, {0x74, 0x54, 0x09}},
    {{0xff, 0xdd, 0xbb}, {0x9c, 0x6e, 0x35}}, {{0xb6, 0xac, 0x79}, {0x4d, 0x48, 0x00}},
    {{0xe7, 0xc7, 0x98}, {0x7e, 0x5e, 0x1f}}, {{0xb9, 0xb9, 0x85}, {0x4e, 0x54, 0x0b}},
    {{0xfa, 0xef, 0xb8}, {0x86, 0x7d, 0x36}}, {{0xd4, 0xbf, 0x8d}, {0x6a, 0x58, 0x13}},
    // loams Ls2 .. Lt3
    {{0xd9, 0xac, 0x96}, {0x7d, 0x3f, 0x1d}}, {{0xf7, 0xdd, 0xd7}, {0xb2, 0x60, 0x4f}},
    {{0xe9, 0xb5, 0xa9}, {0x90, 0x42, 0x33}}, {{0xfd, 0xc0, 0x87}, {0x90, 0x55, 0x09}},
    {{0xbb, 0xa8, 0x9c}, {0x6d, 0x39, 0x0e}}, {{0xff, 0xdb, 0xca}, {0xaa, 0x66, 0x42}},
    {{0xe7, 0xa6, 0x97}, {0x84, 0x39, 0x2a}},
    // clays Ts4 .. Tt
    {{0xea, 0xc2, 0xcc}, {0x9e, 0x45, 0x63}}, {{0xf1, 0xcb, 0xf9}, {0x8b, 0x5b, 0x98}},
    {{0xf6, 0xae, 0xb5}, {0x95, 0x3c, 0x4a}}, {{0xec, 0xad, 0xdd}, {0x88, 0x3e, 0x7a}},
    {{0xd2, 0x9d, 0xab}, {0x7d, 0x27, 0x47}}, {{0xf5, 0xcb, 0xea}, {0x99, 0x56, 0x8b}},
    {{0xfd, 0xa9, 0xc1}, {0x98, 0x36, 0x59}}, {{0xfe, 0xd9, 0xe9}, {0xaf, 0x5c, 0x87}},
    // silts Uu .. Ut4
    {{0x8c, 0xe4, 0xf8}, {0x21, 0x77, 0x87}}, {{0xab, 0xe3, 0xcf}, {0x24, 0x7a, 0x63}},
    {{0x80, 0xc1, 0xc0}, {0x0f, 0x59, 0x58}}, {{0x99, 0xf2, 0xef}, {0x23, 0x84, 0x82}},
    {{0xc1, 0xdc, 0xe3}, {0x58, 0x71, 0x77}}, {{0x88, 0xcf, 0xb7}, {0x01, 0x66, 0x50}},
};

std::span<const ClassColours> Palette(ClassSystem system) {
    switch (system) {
    case ClassSystem::Usda: return kUsdaColours;
    case ClassSystem::Hypres: return kHypresColours;
    case ClassSystem::Uk: return kUkColours;
    case ClassSystem::Ka5: return kKa5Colours;
    }
    return {};
}

// Strong colours for groups: ten categorical colours in common use for
// charts (their grey made near-black), told apart from each other and
// dark or strong enough for the light fills; the last, a grey, is for the
// values beyond them.
constexpr Rgb kGroupInks[kGroupColours + 1] = {
    {0x1f, 0x77, 0xb4}, {0xff, 0x7f, 0x0e}, {0x2c, 0xa0, 0x2c}, {0xd6, 0x27, 0x28}, {0x94, 0x67, 0xbd},
    {0x8c, 0x56, 0x4b}, {0xe3, 0x77, 0xc2}, {0x17, 0xbe, 0xcf}, {0x96, 0x96, 0x14}, {0x1e, 0x1e, 0x1e},
    {0x80, 0x80, 0x80},
};

// Text at p; anchor "start", "middle" or "end"; rotate in degrees about p.
void Label(Svg& svg, PlotPoint p, std::string_view text, std::string_view anchor, double size,
           double rotate = 0, std::string_view extra = {}) {
    svg.Open("text");
    svg.Attribute("x", p.x), svg.Attribute("y", p.y);
    svg.Attribute("font-size", size);
    if (anchor != "start") svg.Attribute("text-anchor", anchor);
    if (rotate != 0) {
        std::string transform = "rotate(";
        AppendNumber(transform, rotate);
        transform += ' ';
        AppendNumber(transform, p.x);
        transform += ' ';
        AppendNumber(transform, p.y);
        transform += ')';
        svg.Attribute("transform", transform);
    }
    svg.Raw(extra);
    svg.CloseWithText("text", text);
}

// Text at p over a light halo: twice, the halo first; ink "": the group's.
void HaloLabel(Svg& svg, PlotPoint p, std::string_view text, std::string_view anchor, double size,
               std::string_view ink = {}) {
    Label(svg, p, text, anchor, size, 0, kHalo);
    Label(svg, p, text, anchor, size, 0, ink.empty() ? std::string() : " fill=\"" + std::string(ink) + "\"");
}

void Polygon(Svg& svg, const std::vector<TexturePoint>& corners, std::string_view fill, std::string_view stroke) {
    std::vector<PlotPoint> points;
    for (const TexturePoint& c : corners) points.push_back(PlotPosition(c.Clay, c.Sand));
    svg.Open("polygon");
    svg.Points("points", points);
    svg.Attribute("fill", fill);
    svg.Attribute("stroke", stroke);
    svg.Close();
}

void DrawRegions(Svg& svg, ClassSystem system) {
    svg.Raw("<g stroke-width=\"1\" stroke-linejoin=\"round\">\n");
    for (const RegionPiece& piece : RegionPieces(system)) {
        const std::string fill = ColourText(ClassFill(system, piece.Class));
        Polygon(svg, piece.Corners, fill, fill);  // the own-colour stroke closes seams within a class
    }
    svg.Raw("</g>\n");
}

// Grid lines every 10 %, each parallel to the side where its component is 0.
void DrawGrid(Svg& svg) {
    svg.Raw("<g stroke=\"#8c8c8c\" stroke-width=\"0.6\" stroke-dasharray=\"3 3\">\n");
    for (int v = 10; v <= 90; v += 10) {
        svg.Line(PlotPosition(v, 100 - v), PlotPosition(v, 0));  // clay
        svg.Line(PlotPosition(0, 100 - v), PlotPosition(100 - v, 0));  // silt
        svg.Line(PlotPosition(0, v), PlotPosition(100 - v, v));  // sand
    }
    svg.Raw("</g>\n");
}

void DrawLimits(Svg& svg, ClassSystem system) {
    svg.Raw("<g stroke=\"#3a3a3a\" stroke-width=\"1.3\" stroke-linecap=\"round\">\n");
    for (const LimitLine& line : LimitLines(system)) {
        svg.Line(PlotPosition(line.From.Clay, line.From.Sand), PlotPosition(line.To.Clay, line.To.Sand));
    }
    svg.Raw("</g>\n");
    svg.Open("polygon");
    svg.Points("points", {kClayCorner, kSandCorner, kSiltCorner});
    svg.Raw(" fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\" stroke-linejoin=\"round\"");
    svg.Close();
}

Rgb DotInk(ClassSystem system, const PlotDot& dot, bool grouped) {
    return grouped ? GroupInk(dot.group) : ClassInk(system, dot.textureClass);
}

void DrawDots(Svg& svg, ClassSystem system, std::span<const PlotDot> dots, bool grouped) {
    std::vector<PlotDot> order(dots.begin(), dots.end());
    std::stable_sort(order.begin(), order.end(), [](const PlotDot& a, const PlotDot& b) { return a.count > b.count; });
    const std::int64_t largest = order.empty() ? 1 : order.front().count;
    svg.Raw("<g");  // the largest first, small ones stay visible
    svg.Raw(kDotOutline);
    svg.Raw(">\n");
    for (const PlotDot& dot : order) {
        const PlotPoint p = PlotPosition(dot.clay, dot.sand);
        svg.Open("circle");
        svg.Attribute("cx", p.x), svg.Attribute("cy", p.y), svg.Attribute("r", DotRadius(dot.count, largest));
        svg.Attribute("fill", ColourText(DotInk(system, dot, grouped)));
        svg.Close();
    }
    svg.Raw("</g>\n");
}

void DrawClassNames(Svg& svg, ClassSystem system) {
    const double size = ClassCount(system) > 12 ? 11 : 12.5;
    svg.Raw("<g font-weight=\"bold\" text-anchor=\"middle\" font-family=\"");
    svg.Raw(kFont);
    svg.Raw("\">\n");
    for (int k = 0; k < ClassCount(system); ++k) {
        const TexturePoint at = LabelPoint(system, k);
        const PlotPoint p = Offset(PlotPosition(at.Clay, at.Sand), 0, size * 0.35);
        HaloLabel(svg, p, ClassName(system, k), "middle", size, kNameInk);
    }
    svg.Raw("</g>\n");
}

// An arrow from from to to: a line and a filled head.
void Arrow(Svg& svg, PlotPoint from, PlotPoint to) {
    constexpr double kHead = 7, kHalfWidth = 3.5;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    const PlotPoint base{to.x - ux * kHead, to.y - uy * kHead};
    svg.Open("line");
    svg.Attribute("x1", from.x), svg.Attribute("y1", from.y), svg.Attribute("x2", base.x), svg.Attribute("y2", base.y);
    svg.Raw(" stroke=\"#000\" stroke-width=\"1.4\"");
    svg.Close();
    svg.Open("polygon");
    svg.Points("points", {to, {base.x - uy * kHalfWidth, base.y + ux * kHalfWidth},
                          {base.x + uy * kHalfWidth, base.y - ux * kHalfWidth}});
    svg.Raw(" fill=\"#000\"");
    svg.Close();
}

std::string LimitText(double um) {
    std::string text;
    AppendNumber(text, um);
    return text + " \xC2\xB5m";
}

void DrawAxes(Svg& svg, ClassSystem system) {
    svg.Raw("<g stroke=\"#000\" stroke-width=\"1\">\n");
    for (int v = 0; v <= 100; v += 10) {
        const PlotPoint clay = PlotPosition(v, 100 - v), silt = PlotPosition(100 - v, 0), sand = PlotPosition(0, v);
        svg.Line(clay, Offset(clay, -kTickLength, 0));
        svg.Line(silt, Offset(silt, kTickLength * kCos60, -kTickLength * kSin60));
        svg.Line(sand, Offset(sand, kTickLength * kCos60, kTickLength * kSin60));
    }
    svg.Raw("</g>\n<g font-size=\"12\" fill=\"#000\" font-family=\"");
    svg.Raw(kFont);
    svg.Raw("\">\n");
    // Each label along its tick, kTickLabelClearance from the side (a tick
    // runs at 60 degrees to its side: along it, sides are sin 60 nearer).
    const double out = kTickLabelClearance / kSin60;
    for (int v = 0; v <= 100; v += 10) {
        const std::string text = std::to_string(v);
        HaloLabel(svg, Offset(PlotPosition(v, 100 - v), -out, 4), text, "end", 12);
        HaloLabel(svg, Offset(PlotPosition(100 - v, 0), out * kCos60, -out * kSin60 + 4), text, "start", 12);
        HaloLabel(svg, Offset(PlotPosition(0, v), out * kCos60, out * kSin60 + 9), text, "middle", 12);
    }
    const std::string limit = LimitText(ClassSystemSandLimitUm(system));
    const std::string bold = " font-weight=\"bold\"";
    // Each title with an arrow the way its component grows, drawn (not a
    // glyph, which not every font has); the text ends where the arrow starts.
    constexpr double kAway = 50, kLift = 5, kArrow = 40, kGap = 8;
    const auto along = [](PlotPoint from, PlotPoint to, double distance, double away, double awayX, double awayY) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        return PlotPoint{from.x + (to.x - from.x) * distance / length + away * awayX,
                         from.y + (to.y - from.y) * distance / length + away * awayY};
    };
    const double clayEnd = 356, siltEnd = 376, sandStart = 360;
    Label(svg, along(kSandCorner, kClayCorner, clayEnd, kAway, -kSin60, -kCos60), "Clay (< 2 \xC2\xB5m), %", "end",
          14, -60, bold);
    Arrow(svg, along(kSandCorner, kClayCorner, clayEnd + kGap, kAway + kLift, -kSin60, -kCos60),
          along(kSandCorner, kClayCorner, clayEnd + kGap + kArrow, kAway + kLift, -kSin60, -kCos60));
    Label(svg, along(kClayCorner, kSiltCorner, siltEnd, kAway, kSin60, -kCos60),
          "Silt (2 \xC2\xB5m \xE2\x80\x93 " + limit + "), %", "end", 14, 60, bold);
    Arrow(svg, along(kClayCorner, kSiltCorner, siltEnd + kGap, kAway - kLift, kSin60, -kCos60),
          along(kClayCorner, kSiltCorner, siltEnd + kGap + kArrow, kAway - kLift, kSin60, -kCos60));
    constexpr double kSandTitleDrop = 52;
    Label(svg, Offset(kSandCorner, sandStart, kSandTitleDrop), "Sand (" + limit + " \xE2\x80\x93 2 mm), %",
          "start", 14, 0, bold);
    Arrow(svg, Offset(kSandCorner, sandStart - kGap, kSandTitleDrop - kLift),
          Offset(kSandCorner, sandStart - kGap - kArrow, kSandTitleDrop - kLift));
    svg.Raw("</g>\n");
}

std::string Plural(std::int64_t count, std::string_view one, std::string_view many) {
    return CountText(count) + " " + std::string(count == 1 ? one : many);
}

// A dot of the legend, outlined like the plot's.
void LegendDot(Svg& svg, PlotPoint at, double radius, Rgb fill) {
    svg.Open("circle");
    svg.Attribute("cx", at.x), svg.Attribute("cy", at.y), svg.Attribute("r", radius);
    svg.Attribute("fill", ColourText(fill));
    svg.Raw(kDotOutline);
    svg.Close();
}

void DrawLegend(Svg& svg, ClassSystem system, std::span<const PlotDot> dots, bool grouped) {
    std::vector<std::int64_t> counts(ClassCount(system), 0);
    std::int64_t largest = 1;
    for (const PlotDot& dot : dots) {
        counts.at(dot.textureClass) += dot.count;
        largest = std::max(largest, dot.count);
    }
    const bool many = ClassCount(system) > 12;
    const double rowHeight = many ? 16.5 : 22, size = many ? 11.5 : 13;
    svg.Raw("<g font-family=\"");
    svg.Raw(kFont);
    svg.Raw("\" fill=\"#000\">\n");
    Label(svg, {kLegendX, kLegendTop}, std::string(ClassSystemName(system)) + " classes", "start", 15, 0,
          " font-weight=\"bold\"");
    Label(svg, {kLegendX + 270, kLegendTop}, "samples", "end", 12, 0, " fill=\"#444\"");
    double y = kLegendTop + rowHeight + 2;
    for (int k = 0; k < ClassCount(system); ++k, y += rowHeight) {
        svg.Open("rect");
        svg.Attribute("x", kLegendX), svg.Attribute("y", y - size + 1);
        svg.Attribute("width", 24), svg.Attribute("height", size + 1);
        svg.Attribute("fill", ColourText(ClassFill(system, k)));
        svg.Raw(" stroke=\"#3a3a3a\" stroke-width=\"0.8\"");
        svg.Close();
        // With groups the dots tell groups: the swatch shows the region alone.
        if (!grouped) LegendDot(svg, {kLegendX + 12, y - size / 2 + 1.5}, 3.5, ClassInk(system, k));
        Label(svg, {kLegendX + 32, y}, ClassName(system, k), "start", size);
        Label(svg, {kLegendX + 270, y}, CountText(counts[k]), "end", size, 0,
              " id=\"count-" + std::to_string(k) + "\"");
    }
    // How dot size reads.
    y += 14;
    Label(svg, {kLegendX, y}, "Dot area: samples of one texture", "start", 12, 0, " fill=\"#444\"");
    y += kDotMaxRadius + 10;
    double x = kLegendX + kDotMaxRadius;
    for (const std::int64_t count : {std::int64_t{1}, largest}) {
        LegendDot(svg, {x, y}, DotRadius(count, largest), {0x77, 0x77, 0x77});
        Label(svg, {x + kDotMaxRadius + 6, y + 4}, CountText(count), "start", 12);
        x += 90;
        if (largest == 1) break;
    }
    svg.Raw("</g>\n");
}

// text cut to at most maxChars characters, "..." (one character) ending a
// cut one; a byte that is not UTF-8 counts as one character.
std::string Shortened(std::string_view text, std::size_t maxChars) {
    std::size_t bytes = 0, chars = 0;
    while (bytes < text.size() && chars < maxChars) {
        bytes += std::max<std::size_t>(DecodeUtf8(text.substr(bytes)).length, 1);
        ++chars;
    }
    if (bytes >= text.size()) return std::string(text);
    std::size_t keep = 0;  // maxChars - 1 characters, then the ellipsis
    for (std::size_t c = 0; c + 1 < maxChars; ++c) {
        keep += std::max<std::size_t>(DecodeUtf8(text.substr(keep)).length, 1);
    }
    return std::string(text.substr(0, keep)) + "\xE2\x80\xA6";
}

// The legend of the groups: each value's colour and samples, in the order
// the table gives them.
void DrawGroupLegend(Svg& svg, std::span<const PlotDot> dots, const PlotGroups& groups) {
    const int rows = static_cast<int>(groups.values.size()) + (groups.otherValues > 0 ? 1 : 0);
    std::vector<std::int64_t> counts(kGroupColours + 1, 0);
    for (const PlotDot& dot : dots) {
        counts.at(static_cast<std::size_t>(std::clamp(dot.group, 0, kGroupColours))) += dot.count;
    }
    constexpr double kRowHeight = 20, kCountX = kGroupLegendX + kGroupLegendWidth - 30;
    svg.Raw("<g font-family=\"");
    svg.Raw(kFont);
    svg.Raw("\" fill=\"#000\">\n");
    Label(svg, {kGroupLegendX, kLegendTop}, Shortened(groups.column, kGroupTextChars), "start", 15, 0,
          " font-weight=\"bold\" id=\"group-column\"");
    Label(svg, {kCountX, kLegendTop}, "samples", "end", 12, 0, " fill=\"#444\"");
    double y = kLegendTop + kRowHeight + 2;
    for (int g = 0; g < rows; ++g, y += kRowHeight) {
        const int index = g < static_cast<int>(groups.values.size()) ? g : kGroupColours;
        LegendDot(svg, {kGroupLegendX + 8, y - 4.5}, 5.5, GroupInk(index));
        const std::string id = " id=\"group-" + std::to_string(g) + "\"";
        if (index == kGroupColours) {
            Label(svg, {kGroupLegendX + 22, y}, CountText(groups.otherValues) + " other values", "start", 13,
                  0, std::string(" font-style=\"italic\"") + id);
        } else if (Trimmed(groups.values[index]).empty()) {
            Label(svg, {kGroupLegendX + 22, y}, "(no value)", "start", 13, 0,
                  std::string(" font-style=\"italic\"") + id);
        } else {
            Label(svg, {kGroupLegendX + 22, y}, Shortened(groups.values[index], kGroupTextChars), "start", 13,
                  0, id);
        }
        Label(svg, {kCountX, y}, CountText(counts[index]), "end", 13, 0,
              " id=\"group-count-" + std::to_string(g) + "\"");
    }
    svg.Raw("</g>\n");
}

// "12 samples plotted, 2 rows without a texture, 1 row left out with
// errors": rows without a texture only when there are some.
std::string CountsText(const PlotTitle& title) {
    std::string text = Plural(title.plotted, "sample plotted", "samples plotted");
    if (title.withoutTexture > 0) {
        text += ", " + Plural(title.withoutTexture, "row without a texture", "rows without a texture");
    }
    return text + ", " + Plural(title.leftOut, "row left out with errors", "rows left out with errors");
}

void DrawTitle(Svg& svg, ClassSystem system, const PlotTitle& title) {
    svg.Raw("<g font-family=\"");
    svg.Raw(kFont);
    svg.Raw("\" fill=\"#000\">\n");
    if (!title.text.empty()) {
        Label(svg, {40, 40}, title.text, "start", 20, 0, " font-weight=\"bold\" id=\"title\"");
    }
    Label(svg, {40, 64},
          CountsText(title) + "; " + std::string(ClassSystemName(system)) + " classes, silt/sand limit " +
              LimitText(ClassSystemSandLimitUm(system)),
          "start", 14, 0, " id=\"subtitle\"");
    if (title.inputSandLimitUm != ClassSystemSandLimitUm(system)) {
        Label(svg, {40, kPlotHeight - 16},
              "Sand and silt at " + LimitText(ClassSystemSandLimitUm(system)) + " estimated from the input\xE2\x80\x99s " +
                  LimitText(title.inputSandLimitUm) +
                  " by log-linear interpolation of the particle-size curve: an approximation.",
              "start", 12, 0, " fill=\"#444\"");
    }
    svg.Raw("</g>\n");
}

}  // namespace

PlotPoint PlotPosition(double clay, double sand) {
    const double silt = 100 - clay - sand;
    return {(clay * kClayCorner.x + sand * kSandCorner.x + silt * kSiltCorner.x) / 100,
            (clay * kClayCorner.y + sand * kSandCorner.y + silt * kSiltCorner.y) / 100};
}

Rgb ClassFill(ClassSystem system, int textureClass) {
    return Palette(system)[static_cast<std::size_t>(textureClass)].fill;
}

Rgb ClassInk(ClassSystem system, int textureClass) {
    return Palette(system)[static_cast<std::size_t>(textureClass)].ink;
}

Rgb GroupInk(int group) { return kGroupInks[std::clamp(group, 0, kGroupColours)]; }

std::string DefaultPlotTitle(const std::string& inputName) { return "Soil texture of " + inputName; }

double DotRadius(std::int64_t count, std::int64_t largest) {
    // Each further sample adds one sample's area, unless the largest dot
    // would outgrow kDotMaxRadius: then they share what lies between.
    const double one = kDotMinRadius * kDotMinRadius;
    const double room = kDotMaxRadius * kDotMaxRadius - one;
    const double perSample = largest <= 1 ? 0 : std::min(one, room / static_cast<double>(largest - 1));
    return std::sqrt(one + perSample * static_cast<double>(count - 1));
}

std::string TrianglePlotSvg(ClassSystem system, std::span<const PlotDot> dots, const PlotTitle& title,
                            const PlotGroups* groups) {
    const double width = groups ? kPlotWidth + kGroupLegendWidth : kPlotWidth;
    Svg svg;
    svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    svg.Attribute("width", width), svg.Attribute("height", kPlotHeight);
    std::string viewBox = "0 0 ";
    AppendNumber(viewBox, width);
    viewBox += ' ';
    AppendNumber(viewBox, kPlotHeight);
    svg.Attribute("viewBox", viewBox);
    svg.Raw(">\n");
    svg.Open("title");
    svg.CloseWithText("title", title.text.empty() ? "Soil texture" : title.text);
    svg.Raw("<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n");
    DrawRegions(svg, system);
    DrawGrid(svg);
    DrawDots(svg, system, dots, groups != nullptr);
    DrawLimits(svg, system);      // over the dots: the classes stay readable however many samples
    DrawClassNames(svg, system);  // over both, on a halo
    DrawAxes(svg, system);
    DrawLegend(svg, system, dots, groups != nullptr);
    if (groups) DrawGroupLegend(svg, dots, *groups);
    DrawTitle(svg, system, title);
    svg.Raw("</svg>\n");
    return std::move(svg.Text());
}

}  // namespace texwater::table
