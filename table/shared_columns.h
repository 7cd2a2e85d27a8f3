// The result columns both models write after texture_class, read from a
// soil-water record of the 1986 model's form (TSoilWaterProps), with the
// 1986 names and meaning: saturation, field_capacity, wilting_point and
// available_water (volume fractions), ksat_cm_h (cm/h), the soil column's
// available_water_l (liters), drainage_l_h (liters per hour) and drainage_h
// (hours), and the tension profile's water_15 .. water_225 and air_15 ..
// air_225 (volume fractions at 15 .. 225 kPa). Each model shows ksat and the
// soil column's numbers its own way.
//
// Glossary
//   column     the window's soil column, 30 cm deep under 1 m² (300 liters)
//   drainage   none where field capacity is not below saturation, as the
//              window hides it (the 2006 model refuses such samples)
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "table/result_columns.h"
#include "model/shown_quantities.h"
#include "model/soilwater.h"

namespace texwater::table {

// How a model shows the shared columns that are not volume fractions.
struct SharedShown {
    Shown conductivity;  // ksat_cm_h
    Shown liters;        // available_water_l, drainage_l_h
    Shown hours;         // drainage_h
};

// The tension profile's columns by row: 15 kPa apart from 15 kPa.
inline constexpr std::array<std::string_view, kTensionRows> kWaterColumns = {
    "water_15",  "water_30",  "water_45",  "water_60",  "water_75",  "water_90",  "water_105", "water_120",
    "water_135", "water_150", "water_165", "water_180", "water_195", "water_210", "water_225"};
inline constexpr std::array<std::string_view, kTensionRows> kAirColumns = {
    "air_15",  "air_30",  "air_45",  "air_60",  "air_75",  "air_90",  "air_105", "air_120",
    "air_135", "air_150", "air_165", "air_180", "air_195", "air_210", "air_225"};

// water_15 .. water_225, then air_15 .. air_225, of Record::props.Rows.
template <class Record, std::size_t... Row>
constexpr std::array<ResultColumn<Record>, 2 * sizeof...(Row)> TensionColumns(std::index_sequence<Row...>) {
    return {{
        {kWaterColumns[Row], kPercent, [](const Record& r) -> ResultValue { return r.props.Rows[Row].Water; }}...,
        {kAirColumns[Row], kPercent, [](const Record& r) -> ResultValue { return r.props.Rows[Row].Air; }}...,
    }};
}

// The shared columns of Record, whose member props is the 1986 model's
// record or one formed as it (the 2006 model's).
template <class Record>
constexpr auto SharedColumns(const SharedShown& shown) {
    using R = Record;
    // clang-format off
    const std::array<ResultColumn<R>, 8> soil = {{
        {"saturation", kPercent, [](const R& r) -> ResultValue { return r.props.Saturation; }},
        {"field_capacity", kPercent, [](const R& r) -> ResultValue { return r.props.FieldCapacity; }},
        {"wilting_point", kPercent, [](const R& r) -> ResultValue { return r.props.WiltingPoint; }},
        {"available_water", kPercent, [](const R& r) -> ResultValue { return r.props.AvailableWater; }},
        {"ksat_cm_h", shown.conductivity, [](const R& r) -> ResultValue { return r.props.Conductivity; }},
        {"available_water_l", shown.liters,
         [](const R& r) -> ResultValue { return ColumnAvailableWaterTenths(r.props) / 10; }},
        {"drainage_l_h", shown.liters,
         [](const R& r) -> ResultValue {
             if (!DrainageShown(r.props)) return {};
             return DrainageTenthsPerHour(r.props) / 10;
         }},
        {"drainage_h", shown.hours,
         [](const R& r) -> ResultValue {
             if (!DrainageShown(r.props)) return {};
             return DrainageHours(r.props);
         }},
    }};
    // clang-format on
    return Joined(soil, TensionColumns<R>(std::make_index_sequence<kTensionRows>()));
}

}  // namespace texwater::table
