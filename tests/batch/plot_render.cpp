/*
 * Hands a drawn SVG file to the command-line tools rsvg-convert and xmllint, and converts between
 * picture points and textures for comparing the results. The functions that take a file build a
 * shell command from quoted paths, run it through Capture and turn its output and status into a
 * picture or a string. TextureAtPoint and PointOfTexture are inverses of each other and rest on
 * the three corner constants alone. No state is kept between calls.
 */
#include "tests/batch/plot_render.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {

namespace {

// Output of a shell command and its exit status.
std::pair<std::string, int> Capture(const std::string& command) {
    // Only standard output comes through the pipe, so the callers append 2>&1 to get error
    // messages too. The second value is pclose's wait status, not a plain exit code: compare it
    // with 0 only. It is -1 when no pipe could be opened.
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    return {out, ::pclose(pipe)};
}

// path in single quotes for the shell.
std::string Quoted(const std::filesystem::path& path) {
    // Nothing can be escaped inside single quotes, so a quote in the path closes the string, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

QImage RenderSvg(const std::filesystem::path& svg) {
    const std::filesystem::path png = svg.string() + ".png";
    const auto [err, status] = Capture("rsvg-convert -o " + Quoted(png) + " " + Quoted(svg) + " 2>&1");
    if (status != 0) {
        ADD_FAILURE() << "rsvg-convert failed: " << err;
        return {};
    }
    // The picture lies beside its source, as plot.svg.png for plot.svg, so it goes away with a
    // scratch directory that holds both.
    QImage image(QString::fromStdString(png.string()));
    if (image.isNull()) ADD_FAILURE() << "no picture in " << png;
    return image.convertToFormat(QImage::Format_RGB32);
}

std::string XPathText(const std::filesystem::path& svg, const std::string& expression) {
    // The exit status is dropped and error messages are part of the text, so a failing expression
    // shows up in the caller's comparison.
    std::string text = Capture("xmllint --xpath " + Quoted(expression) + " " + Quoted(svg) + " 2>&1").first;
    if (!text.empty() && text.back() == '\n') text.pop_back();  // xmllint ends its output with one
    return text;
}

std::string XmlProblems(const std::filesystem::path& svg) {
    const auto [err, status] = Capture("xmllint --noout " + Quoted(svg) + " 2>&1");
    // The suffix keeps the result non-empty on failure even when the command printed nothing.
    return status == 0 ? err : err + " (xmllint failed)";
}

// Barycentric coordinates against the corners of the header: clay at the
// apex, sand at the left corner, silt at the right one.
PictureTexture TextureAtPoint(double x, double y) {
    // At the clay corner both numerators reduce to det and 0, which gives {100, 0}. Points outside
    // the triangle are not clamped: they give negative values or a sum above 100, by which callers
    // can tell them apart.
    const PlotPoint a = kClayCorner, s = kSandCorner, t = kSiltCorner;
    const double det = (s.y - t.y) * (a.x - t.x) + (t.x - s.x) * (a.y - t.y);
    const double clay = ((s.y - t.y) * (x - t.x) + (t.x - s.x) * (y - t.y)) / det;
    const double sand = ((t.y - a.y) * (x - t.x) + (a.x - t.x) * (y - t.y)) / det;
    return {100 * clay, 100 * sand};
}

PlotPoint PointOfTexture(double clay, double sand) {
    const double silt = 100 - clay - sand;
    return {(clay * kClayCorner.x + sand * kSandCorner.x + silt * kSiltCorner.x) / 100,
            (clay * kClayCorner.y + sand * kSandCorner.y + silt * kSiltCorner.y) / 100};
}

long long CountFromText(const std::string& text) {
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A thin space is three bytes in UTF-8; the loop's own ++i steps over the third. So
        // "12\xE2\x80\x89" "345" gives 12345, while an ordinary space gives -1.
        if (text.compare(i, 3, "\xE2\x80\x89") == 0) {
            i += 2;
        } else if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
        } else if (text[i] != '\n') {
            return -1;
        }
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

}  // namespace texwater::batch::testing
