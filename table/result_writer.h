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
#include <span>
#include <string>

#include "table/number_style.h"
#include "table/result_columns.h"

namespace texwater::table {

// Appends value after a separator: a number as style and shown ask, a class
// name as it is, any other text quoted as CSV needs, none as nothing.
void AppendResultValue(std::string& out, const ResultValue& value, Shown shown, NumberStyle style, char separator);

// Appends record's value in each of columns. classEnd, when given, receives
// the size of out just after texture_class (where class columns go).
template <class Record>
void AppendResultRow(std::string& out, std::span<const ResultColumn<Record>> columns, const Record& record,
                     NumberStyle style, char separator, std::size_t* classEnd = nullptr) {
    const std::size_t classAt = ClassColumnsAt(columns);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        AppendResultValue(out, columns[i].value(record), columns[i].shown, style, separator);
        if (classEnd && i + 1 == classAt) *classEnd = out.size();
    }
}

}  // namespace texwater::table
