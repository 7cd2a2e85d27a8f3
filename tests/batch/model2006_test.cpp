// --model 2006 through the program: over a grid of clay, sand, organic
// matter, density factor, gravel and EC every exact column reads back to the
// model's double bit for bit, refused rows carry the model's reason and
// flagged rows its warning; the paper's Table 3 as shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/extended.h"
#include "model/particle_size.h"
#include "model/shown_quantities.h"
#include "model/soilwater2006.h"
#include "model/texture_class.h"
#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {
namespace {

using X = Extended;

// Reads a decimal text with std::from_chars, which ignores the locale and rounds to the nearest
// double. On an empty text from_chars leaves its target alone, so the result is the initial 0; the
// grid relies on this to turn an empty gravel or EC field into the 0 that stands for "none".
double Number(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// What each numeric result column holds, from the model: the 1986 columns'
// meaning on the 2006 results (KS in cm/h, the 30 cm soil column of 300
// liters), then the 2006 quantities.
// silt: 100 - clay - sand as the decimal texts give it, where the test
// knows them; else as the model's doubles give it.
std::map<std::string, double> ExpectedNumbers(const SoilSample2006& s, const SoilWater2006& p,
                                              std::optional<double> silt = std::nullopt) {
    // The model's conductivity is in mm/h and the column in cm/h: 15.5 mm/h becomes 1.55. The
    // quotient stays an Extended here and is rounded once for ksat_cm_h. The drainage entries
    // below start again from that rounded double, not from this value; as results are compared bit
    // for bit, moving a cast can change the last bit and fail the tests.
    const X ksat = X(p.Conductivity) / 10;
    // The keys are the column names of the program's header, looked up with ColumnIndex. Water
    // contents are fractions of the volume here: with available water 0.14, available_water_l is
    // 3000 * 0.14 / 10 = 42 of the column's 300 liters. With saturation 0.46, field capacity 0.28
    // and 1.55 cm/h, drainage_l_h is 0.18 * 100 * 1.55 / 10 = 2.79 and drainage_h is 30 / 1.55,
    // about 19.4.
    std::map<std::string, double> n = {
        {"clay_used", s.Clay},
        {"sand_used", s.Sand},
        {"silt", silt.value_or(static_cast<double>((X(100) - X(s.Clay)) - X(s.Sand)))},
        {"saturation", p.Saturation},
        {"field_capacity", p.FieldCapacity},
        {"wilting_point", p.WiltingPoint},
        {"available_water", p.AvailableWater},
        {"ksat_cm_h", static_cast<double>(ksat)},
        {"available_water_l", static_cast<double>(3000 * X(p.AvailableWater) / 10)},
        {"drainage_l_h", static_cast<double>(((X(p.Saturation) - p.FieldCapacity) * 100) *
                                             static_cast<double>(ksat) / 10)},
        {"drainage_h", static_cast<double>(30 / X(static_cast<double>(ksat)))},
        {"matric_density", p.MatricDensity},
        {"air_entry_kpa", p.AirEntryTension},
        {"bulk_density", p.BulkDensity},
        {"available_water_whole", p.AvailableWaterWhole},
        {"ksat_whole_cm_h", static_cast<double>(X(p.ConductivityWhole) / 10)},
        {"osmotic_kpa_sat", p.OsmoticAtSaturation},
        {"osmotic_kpa_fc", p.OsmoticAtFieldCapacity},
    };
    // Each tension adds two columns named after its whole kPa, so a row at 33 kPa would fill
    // water_33 and air_33. The cast drops a fractional part; two tensions with the same whole part
    // would share a key, and the later one would overwrite the earlier.
    for (const TTensionRow& row : TensionRows2006(p)) {
        const std::string kPa = std::to_string(static_cast<int>(row.Tension));
        n["water_" + kPa] = row.Water;
        n["air_" + kPa] = row.Air;
    }
    return n;
}

// Textures across the triangle with fractional values, organic matter from
// none to beyond the fitted 8 %, the density factor's ends, gravel and EC
// absent (empty: the defaults) and present. Rows the model refuses are in it.
const char* const kClays[] = {"0", "5", "12.5", "27", "40", "55", "62.5"};
// Only the pairs that add up to 100 or less reach the grid; 33.3 is there because it has no exact
// double, which puts the rounding of silt to the test.
const char* const kSands[] = {"0", "10", "33.3", "50", "65", "88", "100"};
const char* const kOrganicMatter[] = {"0", "0.5", "2.5", "8.5"};
const char* const kDensityFactors[] = {"0.9", "1", "1.15", "1.3"};
// An empty text does two jobs: it leaves the CSV field empty, so the program must supply the
// default, and Number turns it into 0 for the model's sample.
const std::pair<const char*, const char*> kGravelAndEc[] = {{"", ""}, {"20", "1.5"}};

// One grid point in two forms that must describe the same soil: the sample goes straight to the
// model, the line goes through the program's parser.
struct GridRow {
    SoilSample2006 sample;
    std::string line;
    double silt;  // 100 - clay - sand on the decimal texts
};

// 100 - clay - sand worked out in tenths, as the grid's texts have at most
// one decimal: 100 - 27 - 33.3 is 39.7, not the 39.700000000000003 of the
// doubles' difference.
double SiltOfTexts(const char* clay, const char* sand) {
    // std::lround removes the error of the product before the subtraction, which is then exact in
    // integers. Clay 12.5 and sand 33.3 give 1000 - 125 - 333 = 542, and reading "542e-1" gives
    // the double nearest to 54.2. A grid value with two decimals would be rounded to tenths here
    // and give a wrong silt.
    const long tenths = 1000 - std::lround(Number(clay) * 10) - std::lround(Number(sand) * 10);
    return Number(std::to_string(tenths) + "e-1");
}

// Builds the 33 clay and sand pairs that fit in the triangle, each with 4 organic matters, 4
// density factors and 2 gravel and EC pairs: 33 * 32 = 1056 rows.
std::vector<GridRow> Grid() {
    std::vector<GridRow> rows;
    for (const char* clay : kClays) {
        for (const char* sand : kSands) {
            // Clay and sand together cannot pass 100 %: 12.5 with 88 is 100.5 and is left out,
            // while 0 with 100 stays as the one point without silt.
            if (Number(clay) + Number(sand) > 100) continue;
            for (const char* om : kOrganicMatter) {
                for (const char* df : kDensityFactors) {
                    for (const auto& [gravel, ec] : kGravelAndEc) {
                        // The sample's fields start with sand, then clay, the reverse of the CSV
                        // line below. Swapping them would still compile, as both are doubles.
                        const SoilSample2006 s{Number(sand), Number(clay), Number(om), Number(df),
                                                Number(gravel), Number(ec)};
                        // The line is joined from the original texts, not from printed doubles, so
                        // the program parses the same decimals as Number did. Ids count from 1;
                        // the first line is "1,0,0,0,0.9,,".
                        rows.push_back({s,
                                        std::to_string(rows.size() + 1) + ',' + clay + ',' + sand + ',' + om + ',' +
                                            df + ',' + gravel + ',' + ec,
                                        SiltOfTexts(clay, sand)});
                    }
                }
            }
        }
    }
    return rows;
}

// Sends the whole grid through the program in one run, then calls the model directly for each row
// and compares the two. Output row r + 1 belongs to grid row r, as row 0 is the header.
TEST(Model2006, EveryColumnReadsBackToTheModelBitForBit) {
    const std::vector<GridRow> grid = Grid();
    std::string csv = "id,clay,sand,om,density_factor,gravel,ec\n";
    for (const GridRow& row : grid) csv += row.line + '\n';
    const BatchRun run = RunProgram({"--model", "2006"}, csv);
    EXPECT_EQ(run.exitCode, 2) << "the grid holds refused rows";
    const auto rows = ParseCsv(run.out, ',');
    // ASSERT and not EXPECT: the loop below indexes rows by the grid's size and would run past the
    // end of a shorter table.
    ASSERT_EQ(rows.size(), grid.size() + 1);
    const auto& header = rows[0];
    // The result columns are taken as the stretch from clay_used up to, but not including,
    // warning. The two position checks below pin the end of that stretch, on which the blank check
    // and the column count rest.
    const std::size_t textureClass = ColumnIndex(header, "texture_class"), warning = ColumnIndex(header, "warning"),
                      error = ColumnIndex(header, "error"), firstResult = ColumnIndex(header, "clay_used");
    ASSERT_EQ(header.size(), error + 1) << "error is the last column";
    ASSERT_EQ(warning + 1, error) << "warning comes just before error";

    int computed = 0, refused = 0, warned = 0;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        const auto& row = rows[r + 1];
        const SoilSample2006& s = grid[r].sample;
        SCOPED_TRACE(grid[r].line);
        ASSERT_EQ(row.size(), header.size());
        const SoilWater2006Result result = ComputeSoilWater2006(s);
        // Error and warning are compared before the branch, so both texts are checked on refused
        // rows as well as on computed ones.
        EXPECT_EQ(row[error], result.Refusal);
        EXPECT_EQ(row[warning], result.Warning);
        if (!result.IsComputed()) {
            ++refused;
            // A refused row must leave the whole stretch of results blank, so that no
            // half-computed number stands beside an error.
            for (std::size_t i = firstResult; i < warning; ++i) EXPECT_EQ(row[i], "") << header[i];
            continue;
        }
        ++computed;
        warned += !result.Warning.empty();
        // The class is worked out with the silt of the decimal texts, the same value the silt
        // column is checked against, so a rounding error in silt cannot put a borderline soil in
        // another class.
        EXPECT_EQ(row[textureClass], TextureClassName(ClassifyTexture<double>(s.Clay, s.Sand, grid[r].silt)));
        const auto expected = ExpectedNumbers(s, result.Props, grid[r].silt);
        for (const auto& [name, value] : expected) {
            EXPECT_TRUE(ReadsBackTo(row[ColumnIndex(header, name)], '.', value)) << name;
        }
        // The 1 is texture_class, which holds a name and so is not in the map of numbers. A
        // numeric column added to the program fails here until ExpectedNumbers has an entry for
        // it.
        EXPECT_EQ(expected.size() + 1, warning - firstResult) << "every result column checked";
    }
    // These guard against a hollow pass: if the grid or the model changed so that one kind of row
    // no longer occurred, its checks above would not run. Warnings are counted on computed rows
    // only.
    EXPECT_GT(computed, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(warned, 0);
}

// What the error and warning columns must hold in one output row. {""} is a row with neither, so
// {{""}} in the tables below means one clean row; {"", "text"} is a computed row with a warning.
struct RowExpected {
    std::string error;
    std::string warning = "";
};

// One run of the program and what it must give. Exit code 0 means no row had an error, though some
// may carry warnings; 2 means at least one row had; 1 means the run was refused as a whole, so
// rows stays empty and only standard error is checked.
struct InputCase {
    const char* reason;
    std::vector<std::string> args;  // besides --model 2006 unless given
    std::string input;
    int exitCode;
    std::vector<RowExpected> rows;  // for exit codes 0 and 2
    std::string stderrPart;         // a part of standard error; "" when it must be empty
    // The model's sample for the first row: its columns must hold its results.
    std::optional<SoilSample2006> sample = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InputCase. Without it a failure would show the parameter as raw bytes instead of its reason.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.reason; }

const std::vector<std::string> k2006 = {"--model", "2006"};

// Takes the arguments by value and puts the model choice in front: {"--om", "MO"} becomes --model
// 2006 --om MO.
std::vector<std::string> With2006(std::vector<std::string> args) {
    args.insert(args.begin(), k2006.begin(), k2006.end());
    return args;
}

// Cases for columns, options, row errors and warnings. Samples list sand before clay, whatever the
// order in the CSV, and a sample cut short, such as {40, 20, 2.5}, leaves density factor, gravel
// and EC to the struct's defaults. Expected values derived by the program are written as the
// product itself, 1.724 * 1.45, not as a rounded 2.4998, because the comparison is exact.
std::vector<InputCase> InputCases() {
    return {
        {"every input, values used unrounded", k2006,
         "id,clay,sand,om,density_factor,gravel,ec\nA,20.4,40.2,2.5,1.1,15,2\n", 0, {{""}}, "",
         SoilSample2006{40.2, 20.4, 2.5, 1.1, 15, 2}},
        {"optional columns absent: density factor 1, no gravel, no salinity", k2006,
         "id,clay,sand,om\nA,20,40,2.5\n", 0, {{""}}, "", SoilSample2006{40, 20, 2.5}},
        {"optional values missing take the defaults", k2006,
         "id,clay,sand,om,density_factor,gravel,ec\nA,20,40,2.5,,NA,null\n", 0, {{""}}, "",
         SoilSample2006{40, 20, 2.5}},
        {"lenient header names, units and database names", k2006,
         "id,Clay (%),sandtotal_r,Organic Matter (%),Density factor,Gravel [%],ECe\nA,20,40,2.5,1.1,15,2\n", 0,
         {{""}}, "", SoilSample2006{40, 20, 2.5, 1.1, 15, 2}},
        {"columns named by option", With2006({"--om", "MO", "--ec", "salt"}),
         "id,clay,sand,MO,salt\nA,20,40,2.5,2\n", 0, {{""}}, "", SoilSample2006{40, 20, 2.5, 1, 0, 2}},
        {"decimal commas with a semicolon", k2006, "id;clay;sand;om\nA;20,5;40;2,5\n", 0, {{""}}, "",
         SoilSample2006{40, 20.5, 2.5}},
        {"organic carbon read as 1.724 x organic carbon on request", With2006({"--om-from-oc"}),
         "id,clay,sand,soc\nA,20,40,1.45\n", 0, {{""}}, "", SoilSample2006{40, 20, 1.724 * 1.45}},
        {"fractions are read with --fractions; organic matter stays a percent", With2006({"--fractions"}),
         "id,clay,sand,om\nA,0.2,0.4,2.5\n", 0, {{""}}, "", SoilSample2006{40, 20, 2.5}},
        {"fractions without --fractions are an error, as in 1986", k2006, "id,clay,sand,om\nA,0.2,0.4,2.5\n", 2,
         {{"clay \"0.2\" and sand \"0.4\" look like fractions of 1, not percents: --fractions reads them so"}},
         "1 of 1 row had errors"},
        {"a row beyond the fitted data is computed and flagged: exit 0, counted apart", k2006,
         "id,clay,sand,om\nA,20,40,2.5\nB,62,10,9\n", 0,
         {{""},
          {"", "clay 62 % is above 60 %, beyond the data the equations were fitted to; organic matter 9 % is "
               "above 8 %, beyond the data the equations were fitted to"}},
         "texwater-batch: 1 of 2 rows computed with a warning (see the warning column)\n"},
        {"errors and warnings counted apart on the closing line", k2006,
         "id,clay,sand,om\nA,20,40,x\nB,62,10,2.5\nC,0,95,0\n", 2,
         {{"om \"x\" is not a number"},
          {"", "clay 62 % is above 60 %, beyond the data the equations were fitted to"},
          {"wilting point comes out at -1.07 %, not above 0 (too little clay and organic matter for the "
           "equations)"}},
         "texwater-batch: 2 of 3 rows had errors (see the error column); 1 more computed with a warning (see the "
         "warning column)\n"},
        {"values the model refuses, with its reasons", k2006,
         "id,clay,sand,om,density_factor,gravel,ec\nA,20,40,2.5,1.5,100,-1\nB,50,25,2.5,1.3,,\n", 2,
         {{"density factor 1.5 is outside 0.9 to 1.3; gravel 100 is outside 0 to under 100 %; EC -1 dS/m is "
           "negative"},
          {"density factor 1.3 leaves saturation minus field capacity at -4.26 %, below the 0.5 % the equations "
           "allow; the largest density factor this sample allows is 1.18"}},
         "2 of 2 rows had errors"},
        {"a required organic matter missing in a row", k2006, "id,clay,sand,om\nA,20,40,\n", 2, {{"om is missing"}},
         "1 of 1 row had errors"},
        {"a value that is not a number", k2006, "id,clay,sand,om,gravel\nA,20,40,2.5,some\n", 2,
         {{"gravel \"some\" is not a number"}}, "1 of 1 row had errors"},
        {"no organic matter column", k2006, "id,clay,sand,organic\nA,20,40,2.5\n", 1, {},
         "the header has no om column (closest: \"id\", \"organic\"; name it with --om COLUMN)"},
        {"organic carbon only: the message names the option", k2006, "id,clay,sand,oc\nA,20,40,1.45\n", 1, {},
         "--om-from-oc reads organic matter as 1.724 x organic carbon"},
        {"organic carbon asked for where organic matter is given", With2006({"--om-from-oc"}),
         "id,clay,sand,om,oc\nA,20,40,2.5,1.45\n", 1, {}, "--om-from-oc reads organic carbon only for tables "
                                                             "without one"},
        {"a 2006 column option without --model 2006", {"--om", "MO"}, "id,clay,sand,MO\nA,20,40,2.5\n", 1, {},
         "--om needs --model 2006"},
        {"--om-from-oc without --model 2006", {"--om-from-oc"}, "id,clay,sand\nA,20,40\n", 1, {},
         "--om-from-oc needs --model 2006"},
        {"an unknown model", {"--model", "2010"}, "id,clay,sand\nA,20,40\n", 1, {},
         "--model takes 1986 or 2006, not \"2010\""},
    };
}

// The normal density of clay 20, sand 40, organic matter 2.5 %: what a
// measured bulk density is divided by for the density factor.
const double kNormalDensity = NormalDensity2006(SoilSample2006{40, 20, 2.5});

// Units the header states, names in other languages, a measured bulk
// density, and the messages they give.
std::vector<InputCase> UnitCases() {
    // The hint that follows the model's refusal in the case with carbon 34: read as percent it
    // means 1.724 * 34 = 58.6 % organic matter, which drives saturation over 100 %.
    const std::string oc34 = "organic carbon \"34\" has no unit and is read as percent; above 20 % it looks like "
                             "g/kg: name the unit in the header, as in \"organic carbon (g/kg)\"";
    // Expected samples hold the values after conversion: 3.4 g/kg is 0.34 %, 13.06 mS/m is 0.1306
    // dS/m, 1500 µS/cm is 1.5 dS/m. A bulk density of 1.5 over the normal 1.43238 gives a density
    // factor of about 1.047. The \x escapes spell µ and ³ in UTF-8; such an escape takes in as
    // many hex digits as follow it, so a letter from a to f right after one would be swallowed.
    return {
        {"a European survey's units: organic carbon in g/kg, EC in mS/m", With2006({"--om-from-oc"}),
         "id,Clay (%),Sand (%),OC (g/kg),EC (mS/m)\nL,3,92,3.4,13.06\n", 0, {{""}}, "",
         SoilSample2006{92, 3, 1.724 * 0.34, 1, 0, 0.1306}},
        {"g/kg read exactly on the decimal text: 253 is 25.3, not 25.299999999999997; humus is organic matter",
         k2006, "id,clay (g/kg),sand (g kg-1),Humus (g/kg)\nA,253,402,25\n", 0, {{""}}, "",
         SoilSample2006{40.2, 25.3, 2.5}},
        {"gravel in g/kg, EC in µS/cm, names in Portuguese", k2006,
         "id;argila (%);areia (%);om (%);gravel (g/kg);EC (\xC2\xB5S/cm)\nA;20;40;2,5;150;1500\n", 0, {{""}}, "",
         SoilSample2006{40, 20, 2.5, 1, 15, 1.5}},
        {"EC over 100 dS/m refused as implausible, in its unit and in dS/m", k2006,
         "id,clay,sand,om,EC (mS/m)\nA,20,40,2.5,18800\nB,20,40,2.5,188\n", 2,
         {{"EC 18800 mS/m (188 dS/m) is over 100 dS/m, not a plausible saturated extract (seawater is about 50 "
           "dS/m)"},
          {""}},
         "1 of 2 rows had errors"},
        {"organic carbon without a unit past 20: the g/kg hint joins the model's refusal", With2006({"--om-from-oc"}),
         "id,clay,sand,oc\nA,20,40,34\n", 2, {{"saturation comes out at 220.04 %, not below 100 %; " + oc34}},
         "1 of 1 row had errors"},
        {"a derived value told to 6 significant digits, with what it came from", With2006({"--om-from-oc"}),
         "id,clay,sand,OC (%)\nA,20,40,72.3\n", 2,
         {{"organic matter 124.645 (from organic carbon 72.3 %) is outside 0 to 100 %"}}, "1 of 1 row had errors"},
        {"a measured bulk density gives the density factor", k2006, "id,clay,sand,om,bulk_density\nA,20,40,2.5,1.5\n",
         0, {{""}}, "", SoilSample2006{40, 20, 2.5, 1.5 / kNormalDensity}},
        {"bulk density in kg/m³", k2006, "id,clay,sand,om,BD (kg/m3)\nA,20,40,2.5,1500\n", 0, {{""}}, "",
         SoilSample2006{40, 20, 2.5, 1.5 / kNormalDensity}},
        {"a bulk density missing takes the normal density", k2006, "id,clay,sand,om,Db\nA,20,40,2.5,NA\n", 0, {{""}},
         "", SoilSample2006{40, 20, 2.5}},
        {"a density factor from a bulk density outside the model's range, and beyond what the sample allows",
         k2006, "id,clay,sand,om,rho_b\nA,20,40,2.5,2\nB,50,25,2.5,1.6\n", 2,
         {{"bulk density 2 g/cm\xC2\xB3 gives density factor 1.39627 (over the normal density 1.43238 "
           "g/cm\xC2\xB3), outside 0.9 to 1.3"},
          {"density factor 1.20378 (from bulk density 1.6 g/cm\xC2\xB3) leaves saturation minus field capacity at "
           "-0.40 %, below the 0.5 % the equations allow; the largest density factor this sample allows is 1.18"}},
         "2 of 2 rows had errors"},
        {"a density factor and a bulk density column", k2006, "id,clay,sand,om,df,BD\nA,20,40,2.5,1,1.4\n", 1, {},
         "the header has a density factor column (\"df\") and a bulk density column (\"BD\")"},
        {"a unit EC is not given in", k2006, "id,clay,sand,om,EC (%)\nA,20,40,2.5,1\n", 1, {},
         "the ec column \"EC (%)\" states the unit \"%\", which is not one ec is read in: dS/m"},
    };
}

// An empty fixture that carries the parameter; both case tables below are run through its one
// test.
class Model2006Inputs : public ::testing::TestWithParam<InputCase> {};

// Checks go from coarse to fine: exit code, standard error, the two message columns of each row,
// then the numbers of the first row if the case gives a sample.
TEST_P(Model2006Inputs, GiveTheirResultsOrReasons) {
    const InputCase& c = GetParam();
    const BatchRun run = RunProgram(c.args, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // An empty stderrPart demands silence. It needs its own branch because find("") succeeds on
    // any text and would let unexpected messages pass.
    if (c.stderrPart.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.stderrPart), std::string::npos) << run.err;
    }
    // With exit code 1 there is no result table to parse.
    if (c.exitCode == 1) return;
    // The output is read with the input's separator. A single semicolon anywhere in the input
    // selects it, so a comma-separated case must not contain one, not even in a header name.
    const char sep = c.input.find(';') != std::string::npos ? ';' : ',';
    const auto rows = ParseCsv(run.out, sep);
    ASSERT_EQ(rows.size(), c.rows.size() + 1) << run.out;
    const auto& header = rows[0];
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        EXPECT_EQ(rows[r + 1][ColumnIndex(header, "error")], c.rows[r].error) << "row " << r + 1;
        EXPECT_EQ(rows[r + 1][ColumnIndex(header, "warning")], c.rows[r].warning) << "row " << r + 1;
    }
    // The sample speaks for the first data row only; later rows are checked by their messages
    // alone.
    if (!c.sample) return;
    const SoilWater2006Result result = ComputeSoilWater2006(*c.sample);
    ASSERT_TRUE(result.IsComputed());
    // A semicolon table is written with decimal commas, so 20.5 must read back from "20,5".
    const char decimal = sep == ';' ? ',' : '.';
    // No silt is passed, so the expected silt comes from the sample's doubles: for clay 20.4 and
    // sand 40.2, 39.4. A new case whose double difference rounds to another value than the decimal
    // texts give would fail on silt here.
    for (const auto& [name, value] : ExpectedNumbers(*c.sample, result.Props)) {
        EXPECT_TRUE(ReadsBackTo(rows[1][ColumnIndex(header, name)], decimal, value)) << name;
    }
}

// Tests are named by position, Case0, Case1 and so on, because the reasons contain spaces and
// punctuation that test names may not have. Inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Model2006, Model2006Inputs, ::testing::ValuesIn(InputCases()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
// A prefix of its own keeps these names apart from the first table's, which also start at Case0.
INSTANTIATE_TEST_SUITE_P(Units2006, Model2006Inputs, ::testing::ValuesIn(UnitCases()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The paper's Table 3 (organic matter 2.5 %) through --as-shown: the
// percents, KS (in cm/h, the table's 0.1 mm/h being 0.01 cm/h) and the
// density read as the table prints them.
TEST(Model2006, AsShownPrintsTable3OfThePaper) {
    // Kept as text because the test compares what is printed: "2.20" must keep its last zero,
    // which a number would lose.
    struct Row {
        const char *sand, *clay, *wiltingPoint, *fieldCapacity, *saturation, *availableWater, *ksat, *density;
    };
    const Row table3[] = {
        {"88", "5", "5", "10", "46", "5", "10.81", "1.43"},   {"80", "5", "5", "12", "46", "7", "9.67", "1.43"},
        {"65", "10", "8", "18", "45", "10", "5.03", "1.46"},  {"40", "20", "14", "28", "46", "14", "1.55", "1.43"},
        {"20", "15", "11", "31", "48", "20", "1.61", "1.38"}, {"10", "5", "6", "30", "48", "25", "2.20", "1.38"},
        {"60", "25", "17", "27", "43", "10", "1.13", "1.50"}, {"30", "35", "22", "36", "48", "14", "0.43", "1.39"},
        {"10", "35", "22", "38", "51", "17", "0.57", "1.30"}, {"10", "45", "27", "41", "52", "14", "0.37", "1.26"},
        {"50", "40", "25", "36", "44", "11", "0.14", "1.47"}, {"25", "50", "30", "42", "50", "12", "0.11", "1.33"},
    };
    // Sand comes before clay here, as in the table; the program finds columns by their names, not
    // their positions.
    std::string csv = "sand,clay,om\n";
    for (const Row& row : table3) csv += std::string(row.sand) + ',' + row.clay + ",2.5\n";
    const BatchRun run = RunProgram({"--model", "2006", "--as-shown"}, csv);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = ParseCsv(run.out, ',');
    ASSERT_EQ(rows.size(), std::size(table3) + 1);
    const auto& header = rows[0];
    for (std::size_t r = 0; r < std::size(table3); ++r) {
        const Row& row = table3[r];
        const auto& out = rows[r + 1];
        SCOPED_TRACE(std::string("sand ") + row.sand + ", clay " + row.clay);
        // With --as-shown the water columns have names ending in _pct and hold whole percents.
        EXPECT_EQ(out[ColumnIndex(header, "wilting_point_pct")], row.wiltingPoint);
        EXPECT_EQ(out[ColumnIndex(header, "field_capacity_pct")], row.fieldCapacity);
        EXPECT_EQ(out[ColumnIndex(header, "saturation_pct")], row.saturation);
        // Available water is rounded from the unrounded difference, not taken from the two rounded
        // columns: sand 10, clay 5 shows 30 and 6 but 25, not 24.
        EXPECT_EQ(out[ColumnIndex(header, "available_water_pct")], row.availableWater);
        EXPECT_EQ(out[ColumnIndex(header, "ksat_cm_h")], row.ksat);
        EXPECT_EQ(out[ColumnIndex(header, "matric_density")], row.density);
        // The table's one density is expected in both columns: without gravel the bulk density
        // equals the matric density.
        EXPECT_EQ(out[ColumnIndex(header, "bulk_density")], row.density);
    }
}

// --classes and --sand-limit work with the 2006 model as with the 1986 one:
// the class columns follow texture_class, and the model reads the input's
// sand moved to its own 50 µm limit, unrounded.
TEST(Model2006, ClassColumnsAndSandLimit) {
    // States that the input's sand ends at 63 µm, while the model's ends at 50 µm.
    const BatchRun run =
        RunProgram({"--model", "2006", "--classes", "hypres,uk", "--sand-limit", "63"}, "id,clay,sand,om\nA,20,40,2.5\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = ParseCsv(run.out, ',');
    ASSERT_EQ(rows.size(), 2u);
    const auto& header = rows[0];
    const std::size_t textureClass = ColumnIndex(header, "texture_class");
    // The class columns stand in the order given to --classes.
    EXPECT_EQ(ColumnIndex(header, "class_hypres"), textureClass + 1);
    EXPECT_EQ(ColumnIndex(header, "class_uk"), textureClass + 2);
    // Only checks that a class was found; which one is not tested here.
    EXPECT_NE(rows[1][textureClass + 1], "");
    EXPECT_NE(rows[1][textureClass + 2], "");
    // Moves 40 % sand beside 20 % clay from the 63 µm limit to 50 µm with the library's own
    // function, and keeps the result unrounded. The exact comparison below, sand_used included,
    // would fail if the program rounded it on the way.
    const SoilSample2006 sample{SandAtLimit(20, 40, 63, 50), 20, 2.5};
    // If the conversion gave back 40, the test would pass even with --sand-limit ignored.
    ASSERT_NE(sample.Sand, 40);
    const SoilWater2006Result result = ComputeSoilWater2006(sample);
    ASSERT_TRUE(result.IsComputed());
    for (const auto& [name, value] : ExpectedNumbers(sample, result.Props)) {
        EXPECT_TRUE(ReadsBackTo(rows[1][ColumnIndex(header, name)], '.', value)) << name;
    }
}

// A run on the program's own 2006 output replaces its earlier results, with
// either model: nothing piles up, and the input's columns come back as they
// were.
TEST(Model2006, RunOnItsOwnOutputReplacesTheEarlierResults) {
    // One row of each kind: A is computed, B computed with a warning, C refused for its wilting
    // point. C is why both 2006 runs exit with 2.
    const std::string input = "id,clay,sand,om\nA,20,40,2.5\nB,62,10,9\nC,0,95,0\n";
    const BatchRun first = RunProgram(k2006, input);
    ASSERT_EQ(first.exitCode, 2) << first.err;
    const BatchRun again = RunProgram(k2006, first.out);
    EXPECT_EQ(again.exitCode, 2) << again.err;
    // The second run must give the same bytes: the earlier result columns are replaced, not kept
    // beside new ones, and the input values are not reformatted.
    EXPECT_EQ(again.out, first.out);
    // Without --model the 1986 model runs. It accepts the three rows, so the exit code is 0, and
    // the 2006 run's error on C must not linger.
    const BatchRun with1986 = RunProgram({}, first.out);
    EXPECT_EQ(with1986.exitCode, 0) << with1986.err;
    // Compared with a 1986 run on the original input, so a 2006 column left behind would show up
    // as a difference.
    EXPECT_EQ(with1986.out, RunProgram({}, input).out);
}

}  // namespace
}  // namespace texwater::batch::testing
