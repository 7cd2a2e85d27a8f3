/*
 * Computes the soil water of one whole-percent texture and writes it as members of a JSON object
 * that the caller has opened and will close. WriteSoilResults makes the calculation once and hands
 * the same props to the section writers that need it, so the shown texts, pixel heights, tension
 * rows and stored doubles agree on their source. Rounding happens only on the way to the display
 * members; the "stored" section carries the doubles as they are.
 */
#include "web/soil_results.h"

#include <string>

#include "model/numbertext.h"
#include "model/particle_size.h"
#include "model/shown_quantities.h"
#include "model/soilwater.h"
#include "model/texture_class.h"
#include "model/texture_systems.h"
#include "table/class_columns.h"

namespace texwater::web {

namespace {

constexpr int kColumnPixels = 120;  // px of the soil column for a volume fraction of 1

// The unit brings its own leading space, as in " %".
std::string Shown(Extended value, std::string_view unit) { return NumberText(value) + std::string(unit); }

std::string Percent(double fraction) { return Shown(Extended(WholePercent(fraction)), " %"); }

std::int64_t ColumnPixels(double fraction) { return RoundHalfEven(kColumnPixels * Extended(fraction)); }

void WriteClasses(JsonWriter& json, std::int32_t clay, std::int32_t sand) {
    json.StringMember("usdaClass", TextureClassName(TextureClassOf(clay, sand)));
    json.Key("classes").BeginArray();
    for (const ClassSystem system : kClassSystems) {
        // As texwater-batch's class columns read them: the input's sand at
        // 50 µm, moved to each system's own limit.
        const int textureClass = table::SampleClass(system, clay, sand, kUsdaSandLimitUm);
        json.BeginObject()
            .StringMember("system", ClassSystemKey(system))
            .StringMember("name", ClassSystemName(system))
            .StringMember("class", ClassName(system, textureClass))
            .EndObject();
    }
    json.EndArray();
}

void WriteShown(JsonWriter& json, const TSoilWaterProps& props) {
    // Decided once and used for both drainage texts and for the drainageShown flag, so the three
    // cannot contradict each other.
    const bool drains = DrainageShown(props);
    json.Key("shown").BeginObject();
    json.StringMember("fieldCapacity", Percent(props.FieldCapacity));
    json.StringMember("wiltingPoint", Percent(props.WiltingPoint));
    json.StringMember("availableWater", Percent(props.AvailableWater));
    json.StringMember("saturation", Percent(props.Saturation));
    // The key is written in either case and null stands for a value not shown, so a reader finds
    // the same members for every texture.
    json.Key("drainageRate");
    if (drains) {
        json.String(Shown(OneDecimal(DrainageTenthsPerHour(props)), " liters/h"));
    } else {
        json.Null();
    }
    json.Key("drainageTime");
    if (drains) {
        json.String(Shown(Extended(RoundHalfEven(DrainageHours(props))), " h"));
    } else {
        json.Null();
    }
    json.StringMember("columnWater", Shown(OneDecimal(ColumnAvailableWaterTenths(props)), " liters"));
    json.EndObject();
    json.BoolMember("drainageShown", drains);
}

// Each height is the full fraction times kColumnPixels, not the difference from the level below
// it. fullPx gives the scale, so a reader need not know the constant.
void WriteColumn(JsonWriter& json, const TSoilWaterProps& props) {
    json.Key("column").BeginObject();
    json.IntMember("saturationPx", ColumnPixels(props.Saturation));
    json.IntMember("fieldCapacityPx", ColumnPixels(props.FieldCapacity));
    json.IntMember("wiltingPointPx", ColumnPixels(props.WiltingPoint));
    json.IntMember("fullPx", kColumnPixels);
    json.EndObject();
}

void WriteTension(JsonWriter& json, const TSoilWaterProps& props) {
    json.Key("tension").BeginArray();
    for (const TTensionRow& row : props.Rows) {
        // Rounded once here and used for both the text and the integer member, so those two always
        // match. Water and air are rounded separately, so their whole percents need not add up to
        // the rounded sum.
        const std::int64_t water = WholePercent(row.Water), air = WholePercent(row.Air);
        // The "tension" text is rounded, while "row" is cut to an int; the two name the same
        // number when the tension is whole.
        json.BeginObject()
            .StringMember("tension", NumberText(Extended(RoundHalfEven(row.Tension))))
            .StringMember("water", NumberText(Extended(water)))
            .StringMember("air", NumberText(Extended(air)))
            .IntMember("row", static_cast<int>(row.Tension))
            .IntMember("waterPercent", water)
            .IntMember("airPercent", air)
            .EndObject();
    }
    json.EndArray();
    json.Key("chart").BeginObject().IntMember("availablePercent", WholePercent(props.AvailableWater)).EndObject();
}

// The doubles go through DoubleMember, so a reader gets the same bits back and a non-finite value
// appears as null.
void WriteStored(JsonWriter& json, const TSoilWaterProps& props) {
    json.Key("stored").BeginObject();
    json.DoubleMember("coefA", props.CoefA).DoubleMember("coefB", props.CoefB);
    json.DoubleMember("fieldCapacity", props.FieldCapacity).DoubleMember("wiltingPoint", props.WiltingPoint);
    json.DoubleMember("saturation", props.Saturation).DoubleMember("conductivity", props.Conductivity);
    json.DoubleMember("availableWater", props.AvailableWater);
    json.Key("rows").BeginArray();
    // Runs over the same Rows in the same order as WriteTension, so entry i here holds the
    // unrounded values of entry i in "tension".
    for (const TTensionRow& row : props.Rows) {
        json.BeginObject()
            .DoubleMember("tension", row.Tension)
            .DoubleMember("content", row.Content)
            .DoubleMember("water", row.Water)
            .DoubleMember("air", row.Air)
            .EndObject();
    }
    json.EndArray().EndObject();
}

}  // namespace

// The caller must pass percents that are not negative and add up to at most 100, since silt is
// taken as the remainder: clay 20 and sand 40 give silt 40. The flag rounded is only reported and
// changes no result. The order of the calls is the order of the members in the text.
void WriteSoilResults(JsonWriter& json, std::int32_t clay, std::int32_t sand, bool rounded) {
    const TSoilWaterProps props = ComputeSoilWater(clay, sand);
    json.BoolMember("ok", true);
    json.Key("texture").BeginObject();
    json.IntMember("clay", clay).IntMember("sand", sand).IntMember("silt", 100 - clay - sand);
    json.EndObject();
    json.BoolMember("rounded", rounded);
    WriteClasses(json, clay, sand);
    WriteShown(json, props);
    WriteColumn(json, props);
    WriteTension(json, props);
    WriteStored(json, props);
}

}  // namespace texwater::web
