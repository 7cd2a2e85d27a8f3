// The result columns as data, without CSV: each model's table names its
// columns and reads their values from a computed record; and the CSV writer
// shows each kind of value by the number style.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "table/model1986_columns.h"
#include "table/model2006_columns.h"
#include "table/result_writer.h"

namespace texwater::table {
namespace {

// Finds a column by its exact name and reads it from the record. Record is deduced from both the
// columns and the record, so a table can't be read with the other model's record. An unknown name
// fails the test and yields an empty value.
template <class Record>
ResultValue ValueOf(std::span<const ResultColumn<Record>> columns, const Record& record, std::string_view name) {
    const auto column = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.name == name; });
    if (column == columns.end()) ADD_FAILURE() << "no column " << name;
    // ADD_FAILURE records the failure and goes on, so the end of the columns must be ruled out
    // again here before the iterator is followed.
    return column == columns.end() ? ResultValue() : column->value(record);
}

// As ValueOf, but the value must also be a number. Text or an empty value fails the test under the
// column's name and reads as 0.
template <class Record>
Extended NumberOf(std::span<const ResultColumn<Record>> columns, const Record& record, std::string_view name) {
    const ResultValue value = ValueOf(columns, record, name);
    EXPECT_TRUE(std::holds_alternative<Extended>(value)) << name;
    // EXPECT_TRUE does not stop the function, and std::get on another kind of value would throw.
    // The second check lets the remaining columns of the test still be compared.
    return std::holds_alternative<Extended>(value) ? std::get<Extended>(value) : 0;
}

// Holds the table against a direct call of the model for the same texture. Most values are
// compared for exact equality, because a column should pass the model's number on unchanged. Silt
// is the remainder: 100 - 20 - 40 = 40.
TEST(ResultColumns, Model1986TableReadsTheTexturesRecord) {
    const auto columns = Model1986Columns();
    const Computed1986 loam(UsedTexture{20, 40});
    const TSoilWaterProps props = ComputeSoilWater(20, 40);
    EXPECT_EQ(NumberOf(columns, loam, "silt"), 40);
    EXPECT_EQ(std::get<std::string_view>(ValueOf(columns, loam, "texture_class")), "Loam");
    EXPECT_EQ(NumberOf(columns, loam, "field_capacity"), props.FieldCapacity);
    EXPECT_EQ(NumberOf(columns, loam, "ksat_cm_h"), props.Conductivity);
    // The number in the name is the row's tension, and the rows step by 15 from 15: row 0 is 15,
    // and row 14 is 15 * (14 + 1) = 225.
    EXPECT_EQ(NumberOf(columns, loam, "water_15"), props.Rows[0].Water);
    EXPECT_EQ(NumberOf(columns, loam, "air_225"), props.Rows[14].Air);
    // This column is a product, the available fraction times 300 liters, so it gets a small
    // tolerance. EXPECT_NEAR compares doubles, hence the cast.
    EXPECT_NEAR(static_cast<double>(NumberOf(columns, loam, "available_water_l")), 300 * props.AvailableWater, 1e-9)
        << "liters in the 300-liter column";

    // Field capacity not below saturation: the window shows no drainage.
    const Computed1986 clay(UsedTexture{74, 1});
    // Makes sure that this texture really is such a case. If the model changed and it no longer
    // were, the loop below would be testing the wrong thing. Both drainage columns must then hold
    // no value at all, which is not the same as a zero.
    ASSERT_GE(clay.props.FieldCapacity, clay.props.Saturation);
    for (const char* name : {"drainage_l_h", "drainage_h"}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ValueOf(columns, clay, name))) << name;
    }
}

// Runs one sample through the model and compares the columns with the result's own fields. Silt is
// again the remainder, 100 - 30 - 65 = 5.
TEST(ResultColumns, Model2006TableReadsTheSamplesResult) {
    const auto columns = Model2006Columns();
    const SoilSample2006 sample{30, 65, 2.5, 1, 10, 1};  // clay 65 %: outside the fitted data
    const SoilWater2006Result result = ComputeSoilWater2006(sample);
    // The result's numbers are read below, so a refused sample ends the test here and prints the
    // reason. The warning must not be empty either, or the last comparison would only match one
    // empty text with another.
    ASSERT_TRUE(result.IsComputed()) << result.Refusal;
    ASSERT_FALSE(result.Warning.empty());
    const Computed2006 computed(sample, result);
    EXPECT_EQ(NumberOf(columns, computed, "clay_used"), 65);
    EXPECT_EQ(NumberOf(columns, computed, "silt"), 5);
    // The column in cm/h is a tenth of the model's Conductivity. The division is done in Extended
    // and then rounded to double, and since the comparison is exact, the column must round in the
    // same way.
    EXPECT_EQ(NumberOf(columns, computed, "ksat_cm_h"), static_cast<double>(Extended(result.Props.Conductivity) / 10));
    // The second tension row, index 1, is the one for 30.
    EXPECT_EQ(NumberOf(columns, computed, "water_30"), TensionRows2006(result.Props)[1].Water);
    EXPECT_EQ(NumberOf(columns, computed, "bulk_density"), result.Props.BulkDensity);
    EXPECT_EQ(std::get<std::string_view>(ValueOf(columns, computed, "warning")), result.Warning);
}

// Both tables: the class columns follow texture_class, and as shown every
// volume fraction's name ends in "_pct".
TEST(ResultColumns, NamesByNumberMode) {
    // Checks one table, given its last column's name and its column count. A failed ASSERT leaves
    // only this lambda, so the other table is still checked. The size is asserted first because
    // the loop indexes by count.
    const auto check = [](const auto columns, std::string_view last, std::size_t count) {
        const std::vector<std::string> exact = ColumnNames(columns, NumberMode::Exact);
        const std::vector<std::string> shown = ColumnNames(columns, NumberMode::AsShown);
        ASSERT_EQ(exact.size(), count);
        EXPECT_EQ(exact.back(), last);
        // ClassColumnsAt gives the index of the first class column, so the column just before it
        // must be texture_class.
        EXPECT_EQ(exact[ClassColumnsAt(columns) - 1], "texture_class");
        for (std::size_t i = 0; i < count; ++i) {
            // Only the AsShown names change, since only there is a fraction written as a
            // percentage. The exact names stay free of the suffix.
            const bool percent = columns[i].shown.as == ShownAs::Percent;
            EXPECT_EQ(shown[i], percent ? exact[i] + "_pct" : exact[i]);
        }
    };
    // The counts and last names are fixed here on purpose: a column added, dropped or moved to the
    // end has to be changed here too.
    check(Model1986Columns(), "air_225", 42);
    check(Model2006Columns(), "warning", 50);
    EXPECT_EQ(ColumnNames(Model2006Columns(), NumberMode::AsShown)[4], "saturation_pct");
}

// Each expected text starts with the separator, because the writer puts it before the value. An
// empty value therefore still leaves its separator, which keeps later columns in place. Halves go
// to the even digit: 0.125 is 12.5 % and gives 12, while 0.375 is 37.5 % and gives 38.
TEST(ResultWriter, EachKindOfValue) {
    constexpr NumberStyle kExact{NumberMode::Exact, '.'};
    constexpr NumberStyle kShown{NumberMode::AsShown, '.'};
    // With this style, quotes depend on the text written and the separator together: 1,50 is
    // quoted in a comma table but not in a semicolon table, and 38 needs none in either.
    constexpr NumberStyle kShownComma{NumberMode::AsShown, ','};
    const struct {
        ResultValue value;
        Shown shown;
        NumberStyle style;
        char separator;
        std::string_view expected;
        const char* why;
    } kCases[] = {
        {Extended(37), kCount, kExact, ',', ",37", "a count is whole either way"},
        {Extended(0.125), kPercent, kExact, ',', ",0.125", "exact: the fraction"},
        {Extended(0.125), kPercent, kShown, ',', ",12", "12.5 %: half to even"},
        {Extended(0.375), kPercent, kShownComma, ',', ",38", "a whole percent needs no quotes"},
        {Extended(0.1), FixedTo(2), kExact, ',', ",0.1", "exact ignores the decimals"},
        {Extended(0.125), FixedTo(2), kShown, ',', ",0.12", "half to even"},
        {Extended(0.05), FixedTo(2), kShown, ',', ",0.05", "zeros after the mark"},
        {Extended(7), FixedTo(1), kShown, ',', ",7.0", "every decimal written"},
        {Extended(-1.25), FixedTo(1), kShown, ',', ",-1.2", "negative, half to even"},
        {Extended(-0.04), FixedTo(1), kShown, ',', ",0.0", "rounds to zero: no sign"},
        {Extended(2.5), FixedTo(0), kShown, ',', ",2", "no mark without decimals"},
        {Extended(7), RoundedTo(1), kShown, ',', ",7", "as the window writes: no trailing zero"},
        {Extended(0.25), RoundedTo(1), kShown, ',', ",0.2", "half to even"},
        {Extended(1.2345678901234567), kUnrounded, kShown, ',', ",1.23456789012346", "15 significant digits"},
        {Extended(1.5), FixedTo(2), kShownComma, ';', ";1,50", "the decimal comma"},
        {Extended(1.5), FixedTo(2), kShownComma, ',', ",\"1,50\"", "comma in a comma table: quoted"},
        {Extended(0.1), kUnrounded, NumberStyle{NumberMode::Exact, ','}, ',', ",\"0,1\"", "exact, quoted"},
        {std::string_view("Sandy loam"), kClassName, kShown, ',', ",Sandy loam", "a class name as it is"},
        {std::string_view("clay 65 %, beyond"), kText, kShown, ',', ",\"clay 65 %, beyond\"", "text as CSV"},
        {ResultValue(), FixedTo(1), kShown, ';', ";", "none: an empty column"},
    };
    for (const auto& c : kCases) {
        // The writer appends, so each case starts from an empty string.
        std::string out;
        AppendResultValue(out, c.value, c.shown, c.style, c.separator);
        EXPECT_EQ(out, c.expected) << c.why;
    }
}

}  // namespace
}  // namespace texwater::table
