#include "table/triangle_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/texture_regions.h"

namespace texwater::table {

namespace {

constexpr std::string_view kFont = "Liberation Sans, Arial, Helvetica, sans-serif";
constexpr double kGoldenAngle = 137.508;  // degrees
constexpr double kLegendX = 840;
constexpr double kLegendTop = 104;
constexpr double kTickLength = 7;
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

// Class colours: hues kGoldenAngle apart, in an order that keeps the hues
// of neighbouring regions at least 85 degrees apart (found by a search over
// the orders; the first hue puts clay in a warm red-brown).
constexpr int kUsdaHueSlots[] = {6, 10, 0, 7, 3, 1, 8, 9, 2, 11, 4, 5};
constexpr int kHypresHueSlots[] = {3, 1, 0, 2, 4};
constexpr int kUkHueSlots[] = {10, 3, 4, 9, 0, 2, 1, 5, 6, 7, 8};
constexpr int kKa5HueSlots[] = {7,  22, 28, 6,  21, 0,  17, 5, 12, 1,  25, 19, 26, 10, 30, 11,
                                24, 15, 16, 4,  18, 9,  2,  8, 3,  14, 29, 13, 27, 20, 23};

double Hue(ClassSystem system, int textureClass) {
    const auto k = static_cast<std::size_t>(textureClass);
    switch (system) {
    case ClassSystem::Usda: return 270 + kGoldenAngle * kUsdaHueSlots[k];
    case ClassSystem::Hypres: return 185 + kGoldenAngle * kHypresHueSlots[k];
    case ClassSystem::Uk: return 80 + kGoldenAngle * kUkHueSlots[k];
    case ClassSystem::Ka5: return 320 + kGoldenAngle * kKa5HueSlots[k];
    }
    return 0;
}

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

void DrawDots(Svg& svg, ClassSystem system, std::span<const PlotDot> dots) {
    std::vector<PlotDot> order(dots.begin(), dots.end());
    std::stable_sort(order.begin(), order.end(), [](const PlotDot& a, const PlotDot& b) { return a.count > b.count; });
    const std::int64_t largest = order.empty() ? 1 : order.front().count;
    svg.Raw("<g stroke=\"#fff\" stroke-width=\"0.7\">\n");  // the largest first, small ones stay visible
    for (const PlotDot& dot : order) {
        const PlotPoint p = PlotPosition(dot.clay, dot.sand);
        svg.Open("circle");
        svg.Attribute("cx", p.x), svg.Attribute("cy", p.y), svg.Attribute("r", DotRadius(dot.count, largest));
        svg.Attribute("fill", ColourText(ClassInk(system, dot.textureClass)));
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
        const std::string ink = ColourText(ClassInk(system, k));
        // A white halo under the name keeps it legible over the grid lines.
        svg.Open("text");
        svg.Attribute("x", p.x), svg.Attribute("y", p.y), svg.Attribute("font-size", size);
        svg.Raw(" fill=\"#fff\" stroke=\"#fff\" stroke-width=\"3\" stroke-linejoin=\"round\" opacity=\"0.85\"");
        svg.CloseWithText("text", ClassName(system, k));
        svg.Open("text");
        svg.Attribute("x", p.x), svg.Attribute("y", p.y), svg.Attribute("font-size", size);
        svg.Attribute("fill", ink);
        svg.CloseWithText("text", ClassName(system, k));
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
    for (int v = 0; v <= 100; v += 10) {
        const std::string text = std::to_string(v);
        Label(svg, Offset(PlotPosition(v, 100 - v), -kTickLength - 4, 4), text, "end", 12);
        Label(svg, Offset(PlotPosition(100 - v, 0), kTickLength * kCos60 + 3, -kTickLength * kSin60 + 2), text,
              "start", 12);
        Label(svg, Offset(PlotPosition(0, v), kTickLength * kCos60 + 2, kTickLength * kSin60 + 12), text, "middle",
              12);
    }
    const std::string limit = LimitText(ClassSystemSandLimitUm(system));
    const std::string bold = " font-weight=\"bold\"";
    // Each title with an arrow the way its component grows, drawn (not a
    // glyph, which not every font has); the text ends where the arrow starts.
    constexpr double kAway = 46, kLift = 5, kArrow = 40, kGap = 8;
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
    Label(svg, Offset(kSandCorner, sandStart, 48), "Sand (" + limit + " \xE2\x80\x93 2 mm), %", "start", 14, 0, bold);
    Arrow(svg, Offset(kSandCorner, sandStart - kGap, 48 - kLift), Offset(kSandCorner, sandStart - kGap - kArrow, 48 - kLift));
    svg.Raw("</g>\n");
}

std::string Plural(std::int64_t count, std::string_view one, std::string_view many) {
    return CountText(count) + " " + std::string(count == 1 ? one : many);
}

void DrawLegend(Svg& svg, ClassSystem system, std::span<const PlotDot> dots) {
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
        svg.Open("circle");
        svg.Attribute("cx", kLegendX + 12), svg.Attribute("cy", y - size / 2 + 1.5), svg.Attribute("r", 3.5);
        svg.Attribute("fill", ColourText(ClassInk(system, k)));
        svg.Close();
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
        svg.Open("circle");
        svg.Attribute("cx", x), svg.Attribute("cy", y), svg.Attribute("r", DotRadius(count, largest));
        svg.Raw(" fill=\"#777\"");
        svg.Close();
        Label(svg, {x + kDotMaxRadius + 6, y + 4}, CountText(count), "start", 12);
        x += 90;
        if (largest == 1) break;
    }
    svg.Raw("</g>\n");
}

void DrawTitle(Svg& svg, ClassSystem system, const PlotTitle& title) {
    svg.Raw("<g font-family=\"");
    svg.Raw(kFont);
    svg.Raw("\" fill=\"#000\">\n");
    Label(svg, {40, 40}, "Soil texture of " + title.inputName, "start", 20, 0, " font-weight=\"bold\" id=\"title\"");
    Label(svg, {40, 64},
          Plural(title.plotted, "sample plotted", "samples plotted") + ", " +
              Plural(title.leftOut, "row left out with errors", "rows left out with errors") + "; " +
              std::string(ClassSystemName(system)) + " classes, silt/sand limit " +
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

Rgb ClassFill(ClassSystem system, int textureClass) { return FromHsl(Hue(system, textureClass), 0.62, 0.86); }

Rgb ClassInk(ClassSystem system, int textureClass) { return FromHsl(Hue(system, textureClass), 0.78, 0.36); }

double DotRadius(std::int64_t count, std::int64_t largest) {
    // Each further sample adds one sample's area, unless the largest dot
    // would outgrow kDotMaxRadius: then they share what lies between.
    const double one = kDotMinRadius * kDotMinRadius;
    const double room = kDotMaxRadius * kDotMaxRadius - one;
    const double perSample = largest <= 1 ? 0 : std::min(one, room / static_cast<double>(largest - 1));
    return std::sqrt(one + perSample * static_cast<double>(count - 1));
}

std::string TrianglePlotSvg(ClassSystem system, std::span<const PlotDot> dots, const PlotTitle& title) {
    Svg svg;
    svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    svg.Attribute("width", kPlotWidth), svg.Attribute("height", kPlotHeight);
    std::string viewBox = "0 0 ";
    AppendNumber(viewBox, kPlotWidth);
    viewBox += ' ';
    AppendNumber(viewBox, kPlotHeight);
    svg.Attribute("viewBox", viewBox);
    svg.Raw(">\n");
    svg.Open("title");
    svg.CloseWithText("title", "Soil texture of " + title.inputName);
    svg.Raw("<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n");
    DrawRegions(svg, system);
    DrawGrid(svg);
    DrawClassNames(svg, system);
    DrawDots(svg, system, dots);  // over the names: no sample hides under one
    DrawLimits(svg, system);      // over the dots: the classes stay readable however many samples
    DrawAxes(svg, system);
    DrawLegend(svg, system, dots);
    DrawTitle(svg, system, title);
    svg.Raw("</svg>\n");
    return std::move(svg.Text());
}

}  // namespace texwater::table
