// The Table view's settings, as the page sends them: a flat JSON object of
// the command line's options as values. Every key may be left out; its
// default is the command line's.
//
// Glossary (key: values; default)
//   model: "1986" | "2006"; "1986"
//   mode: "exact" | "shown" (as the window shows numbers); "exact"
//   classes: "usda,hypres,uk,ka5" or any subset; "usda" (texture_class only)
//   sandLimit: "50" | "60" | "63", µm, the limit of the input's own sand; "50"
//   units: "guess" | "percent" | "g/kg" | "fraction", of texture columns
//          whose header states none; "guess" (fractions are refused, naming
//          the fractions check box)
//   normalize, omFromOc (2006 only): true | false; false
//   decimal: "" | "point" | "comma", the mark written; "": the input's
//   separator: "" | "comma" | "semicolon" | "tab" | "space"; "": found
//   bom: true | false | null, a UTF-8 byte-order mark on the output; null:
//        when the input had one or was decoded from another encoding
//   column.NAME: the header's column for quantity NAME ("column.clay":
//                "Ton %"); the 2006 model's quantities with model 2006 only
//   plot: true | false; false.  plotSystem: "usda" | "hypres" | "uk" |
//   "ka5"; "usda".  plotTitle: text; "Soil texture of " + fileName.
//   plotGroup: a column whose values colour the dots; "": by class.
//   fileName: the table's file name, for the plot's default title
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "table/run_table.h"

namespace texwater::web {

struct TableRequest {
    table::TableSettings settings;  // words: the page's
    bool plot = false;
    std::string plotTitle;  // the plot's title as drawn; "": none
};

// The request of settingsJson, or why it is refused.
std::variant<TableRequest, std::string> ReadTableRequest(std::string_view settingsJson);

}  // namespace texwater::web
