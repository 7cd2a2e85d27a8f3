#include "table/model1986_columns.h"

#include <array>

#include "table/result_writer.h"
#include "table/shared_columns.h"
#include "model/texture_class.h"

namespace texwater::table {

namespace {

using R = Computed1986;

// clang-format off
constexpr std::array<ResultColumn<R>, 4> kTextureColumns = {{
    {"clay_used", kCount, [](const R& r) -> ResultValue { return Extended(r.texture.clay); }},
    {"sand_used", kCount, [](const R& r) -> ResultValue { return Extended(r.texture.sand); }},
    {"silt", kCount, [](const R& r) -> ResultValue { return Extended(100 - r.texture.clay - r.texture.sand); }},
    {kTextureClassColumn, kClassName,
     [](const R& r) -> ResultValue { return TextureClassName(TextureClassOf(r.texture.clay, r.texture.sand)); }},
}};
// clang-format on

// As the window shows them: liters with one decimal, hours whole; ksat,
// which it does not show, unrounded.
constexpr auto kColumns = Joined(kTextureColumns, SharedColumns<R>({kUnrounded, RoundedTo(1), RoundedTo(0)}));

}  // namespace

std::span<const ResultColumn<Computed1986>> Model1986Columns() { return kColumns; }

void AppendModel1986Row(std::string& out, const Computed1986& computed, NumberStyle style, char separator,
                        std::size_t* classEnd) {
    AppendResultRow<kColumns>(out, computed, style, separator, classEnd);
}

}  // namespace texwater::table
