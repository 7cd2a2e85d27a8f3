/*
 * Forms the displayed soil-water figures in Extended; the functions returning tenths leave them
 * unrounded, for OneDecimal to round, while WholePercent rounds its own result.
 */
#include "model/shown_quantities.h"

#include "model/numbertext.h"

namespace texwater {

std::int64_t WholePercent(double fraction) {
    return RoundHalfEven(100 * Extended(fraction));
}

Extended OneDecimal(Extended tenths) {
    return Extended(RoundHalfEven(tenths)) / 10;
}

Extended DrainageTenthsPerHour(const TSoilWaterProps& props) {
    // 1 cm/h through 1 m² is 10 liters, or 100 tenths, per hour; widening Saturation first makes
    // the subtraction itself run in Extended.
    return ((Extended(props.Saturation) - props.FieldCapacity) * 100) * props.Conductivity;
}

Extended DrainageHours(const TSoilWaterProps& props) {
    return 30 / Extended(props.Conductivity);
}

Extended ColumnAvailableWaterTenths(const TSoilWaterProps& props) {
    return 3000 * Extended(props.AvailableWater);
}

bool DrainageShown(const TSoilWaterProps& props) {
    return props.FieldCapacity < props.Saturation;
}

}  // namespace texwater
