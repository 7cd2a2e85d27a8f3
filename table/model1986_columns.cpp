#include "table/model1986_columns.h"

#include <vector>

#include "table/shared_columns.h"
#include "model/texture_class.h"

namespace texwater::table {

namespace {

using R = Computed1986;

std::vector<ResultColumn<R>> Columns() {
    // clang-format off
    std::vector<ResultColumn<R>> columns = {
        {"clay_used", kCount, [](const R& r) -> ResultValue { return Extended(r.texture.clay); }},
        {"sand_used", kCount, [](const R& r) -> ResultValue { return Extended(r.texture.sand); }},
        {"silt", kCount, [](const R& r) -> ResultValue { return Extended(100 - r.texture.clay - r.texture.sand); }},
        {std::string(kTextureClassColumn), kClassName,
         [](const R& r) -> ResultValue { return TextureClassName(TextureClassOf(r.texture.clay, r.texture.sand)); }},
    };
    // clang-format on
    // As the window shows them: liters with one decimal, hours whole; ksat,
    // which it does not show, unrounded.
    AppendSharedColumns(columns, {kUnrounded, RoundedTo(1), RoundedTo(0)});
    return columns;
}

}  // namespace

std::span<const ResultColumn<Computed1986>> Model1986Columns() {
    static const std::vector<ResultColumn<R>> columns = Columns();
    return columns;
}

}  // namespace texwater::table
