// Writing a row's result columns as CSV: each value of a model's column
// table (result_columns.h) after a separator, as the number style and the
// column ask.
//
// Glossary
//   exact      the double's shortest text that reads back to the same double
//              (WriteShortest)
//   shown      as the window shows it, through RoundHalfEven and NumberText
//   fixed      rounded half to even to a fixed number of decimals, all of
//              them written ("1.50")
//   decimal    the style's decimal mark; a decimal comma in a comma-separated
//              table puts the number in quotes
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "table/number_style.h"
#include "table/result_columns.h"

namespace texwater::table {

// Appends value after a separator: a number as style and shown ask, a class
// name as it is, any other text quoted as CSV needs, none as nothing.
void AppendResultValue(std::string& out, const ResultValue& value, Shown shown, NumberStyle style, char separator);

// Appends record's value in each column of Columns, a constant table of
// ResultColumn<Record>. The table is walked at compile time, so each getter
// is called directly: one call through a pointer that changes target with
// every column is mispredicted most of the time, some 40 to 50 times a row.
// classEnd, when given, receives the size of out just after texture_class
// (where class columns go).
template <const auto& Columns, class Record>
void AppendResultRow(std::string& out, const Record& record, NumberStyle style, char separator,
                     std::size_t* classEnd = nullptr) {
    constexpr std::size_t classAt = ClassColumnsAt<Record>(Columns);
    const auto append = [&]<std::size_t I>() {
        AppendResultValue(out, Columns[I].value(record), Columns[I].shown, style, separator);
        if (classEnd && I + 1 == classAt) *classEnd = out.size();
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (append.template operator()<I>(), ...);
    }(std::make_index_sequence<Columns.size()>());
}

}  // namespace texwater::table
