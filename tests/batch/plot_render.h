// The plot as others see it: drawn by rsvg-convert (librsvg, what GNOME and
// many converters use) and read by xmllint (libxml2).
#pragma once

#include <QImage>
#include <filesystem>
#include <string>

#include "table/triangle_plot.h"

namespace texwater::batch::testing {

using namespace texwater::table;  // the plot is drawn by the table engine

// The SVG file drawn at 1 px per user unit; a null image when rsvg-convert
// fails (the failure is reported to the test).
QImage RenderSvg(const std::filesystem::path& svg);

// Result of an XPath expression on the file, e.g. "string(//*[@id='title'])";
// elements are matched with *[...] as the document's namespace is SVG's.
std::string XPathText(const std::filesystem::path& svg, const std::string& expression);

// xmllint's complaints about the file; empty when it is well-formed XML.
std::string XmlProblems(const std::filesystem::path& svg);

// The texture at a point of the picture, from the triangle's three corners
// alone (not from PlotPosition): clay and sand at the plotted system's limit.
struct PictureTexture {
    double clay, sand;
};
PictureTexture TextureAtPoint(double x, double y);

// Where a texture should be drawn, by the same independent reading.
PlotPoint PointOfTexture(double clay, double sand);

// A count as the legend writes it, thin spaces removed; -1 when not a count.
long long CountFromText(const std::string& text);

}  // namespace texwater::batch::testing
