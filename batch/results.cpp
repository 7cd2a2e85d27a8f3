/*
 * Formats the result columns of one sample and supplies their header names. ResultColumnNames,
 * AppendResults and AppendEmptyResults must agree on the number and order of columns, since
 * nothing but position links a value to its name. Every value is written with the separator in
 * front, so results are appended directly behind the input's columns. NumberMode decides both the
 * number format and the _pct suffix, so header and rows need the same mode.
 */
#include "batch/results.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "batch/class_columns.h"
#include "model/numbertext.h"
#include "model/shown_quantities.h"
#include "model/texture_class.h"

namespace texwater::batch {

namespace {

// Result columns before the tension table's water_* and air_* columns.
constexpr std::size_t kLeadingColumns = 12;
// The 12 leading names in ResultColumnNames, then one water and one air column per tension row. A
// new result column must be counted here too, or rows with empty results come out too short.
constexpr std::size_t kResultColumns = kLeadingColumns + 2 * kTensionRows;

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest 64-bit integer takes 20 characters with its sign, so the conversion cannot run
    // out of room and its error code is not looked at.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Shortest text that reads back to value, with decimal for the point.
void AppendExact(std::string& out, double value, char decimal) {
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (decimal != '.') std::replace(buffer, result.ptr, '.', decimal);
    out.append(buffer, result.ptr);
}

// Appends one field per call to the caller's string, which must outlive the writer. The order of
// calls is the order of columns.
class ResultWriter {
public:
    ResultWriter(std::string& out, NumberStyle style, char separator)
        : out_(out), style_(style), separator_(separator) {}

    void Integer(std::int64_t value) {
        out_.push_back(separator_);
        AppendInteger(out_, value);
    }
    // Written without quotes, so text must not contain the separator.
    void Text(std::string_view text) {
        out_.push_back(separator_);
        out_.append(text);
    }
    void Empty() { out_.push_back(separator_); }
    // A volume fraction: the double, or the whole percent shown.
    void Fraction(double fraction) {
        // A fraction of 0.25 is written as 0.25 in exact mode and as 25 when shown.
        if (style_.mode == NumberMode::Exact) return Exact(fraction);
        Shown(Extended(WholePercent(fraction)));
    }
    // A quantity counted in tenths: the double of tenths / 10, or the value
    // shown with one decimal.
    void Tenths(Extended tenths) {
        // Divides before narrowing to double, so 123 tenths give the double nearest to 12.3.
        if (style_.mode == NumberMode::Exact) return Exact(static_cast<double>(tenths / 10));
        Shown(OneDecimal(tenths));
    }
    // A quantity the window shows whole: the double, or the whole number.
    void Whole(Extended value) {
        if (style_.mode == NumberMode::Exact) return Exact(static_cast<double>(value));
        Shown(Extended(RoundHalfEven(value)));
    }
    // A quantity the window does not show: the double, or its general text.
    void Unshown(double value) {
        if (style_.mode == NumberMode::Exact) return Exact(value);
        Shown(value);
    }

private:
    void Exact(double value) {
        out_.push_back(separator_);
        // Taken after the separator, so that only the number itself is searched and quoted. An
        // offset stays valid when the string reallocates, unlike an iterator.
        const std::size_t start = out_.size();
        AppendExact(out_, value, style_.decimal);
        QuoteIfSeparator(start);
    }
    void Shown(Extended value) {
        out_.push_back(separator_);
        const std::size_t start = out_.size();
        out_.append(NumberText(value, style_.decimal));
        QuoteIfSeparator(start);
    }
    // A decimal comma in a comma-separated table: the number in quotes.
    void QuoteIfSeparator(std::size_t start) {
        // With comma for both, 0,25 becomes "0,25" in quotes, while 25 has no comma and stays
        // bare. With a semicolon as separator nothing is quoted.
        if (style_.decimal != separator_ || out_.find(separator_, start) == std::string::npos) return;
        out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(start), '"');
        out_.push_back('"');
    }

    std::string& out_;
    NumberStyle style_;
    char separator_;
};

}  // namespace

std::vector<std::string> ResultColumnNames(NumberMode mode) {
    // Marks the columns that AppendResults writes through Fraction, which change from fractions to
    // percents in this mode; the others keep their unit and name.
    const std::string pct = mode == NumberMode::AsShown ? "_pct" : "";
    std::vector<std::string> names = {
        "clay_used", "sand_used", "silt", "texture_class",
        "saturation" + pct, "field_capacity" + pct, "wilting_point" + pct, "available_water" + pct,
        "ksat_cm_h", "available_water_l", "drainage_l_h", "drainage_h",
    };
    for (const char* kind : {"water_", "air_"}) {
        // Gives water_15, water_30 and so on, all water columns before the first air column, as
        // the two loops in AppendResults write them.
        for (int i = 1; i <= kTensionRows; ++i) names.push_back(kind + std::to_string(15 * i) + pct);
    }
    return names;
}

// Names that do not depend on the mode, such as clay_used, appear twice in the list.
std::vector<std::string> AllResultColumnNames() {
    std::vector<std::string> names = ResultColumnNames(NumberMode::Exact);
    for (std::string& name : ResultColumnNames(NumberMode::AsShown)) names.push_back(std::move(name));
    for (std::string& name : ClassColumnNames({{TClassSystem::Hypres, TClassSystem::Uk, TClassSystem::Ka5}})) {
        names.push_back(std::move(name));
    }
    names.push_back("error");
    return names;
}

// If classEnd is given, it receives the offset in out just behind the texture class, before the
// saturation column.
void AppendResults(std::string& out, const UsedTexture& texture, const TSoilWaterProps& props,
                   NumberStyle style, char separator, std::size_t* classEnd) {
    ResultWriter w(out, style, separator);
    w.Integer(texture.clay);
    w.Integer(texture.sand);
    // Silt is the remainder, so the three add up to 100: clay 20 and sand 40 give 40. It would
    // turn negative if clay and sand exceeded 100.
    w.Integer(100 - texture.clay - texture.sand);
    w.Text(TextureClassName(TextureClassOf(texture.clay, texture.sand)));
    if (classEnd) *classEnd = out.size();
    w.Fraction(props.Saturation);
    w.Fraction(props.FieldCapacity);
    w.Fraction(props.WiltingPoint);
    w.Fraction(props.AvailableWater);
    w.Unshown(props.Conductivity);
    w.Tenths(ColumnAvailableWaterTenths(props));
    if (DrainageShown(props)) {
        w.Tenths(DrainageTenthsPerHour(props));
        w.Whole(DrainageHours(props));
    } else {
        // Two empty fields keep the tension columns under their names when there is no drainage to
        // show.
        w.Empty();
        w.Empty();
    }
    for (const TTensionRow& row : props.Rows) w.Fraction(row.Water);
    for (const TTensionRow& row : props.Rows) w.Fraction(row.Air);
}

// One separator per column makes that many empty fields, matching the width of a computed row.
void AppendEmptyResults(std::string& out, char separator) { out.append(kResultColumns, separator); }

}  // namespace texwater::batch
