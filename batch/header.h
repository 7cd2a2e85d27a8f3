// The header row: which separator the input uses and where clay and sand are.
//
// Glossary
//   column name  a header field; matched to "clay" and "sand" without regard
//                to ASCII case or surrounding blanks (" Clay " is clay)
#pragma once

#include <cstddef>
#include <string_view>

#include "batch/csv_reader.h"

namespace texwater::batch {

struct InputHeader {
    std::size_t columns = 0;  // fields in the header
    std::size_t clay = 0;     // index of the clay column
    std::size_t sand = 0;     // index of the sand column
};

// True when field names the column name (name in lower case).
bool NamesColumn(std::string_view field, std::string_view name);

// The separator of a header line: the one of ',' ';' '\t' that splits it
// into fields naming both clay and sand; else the one that splits it into
// the most fields; ',' for a line with none of them.
char DetectSeparator(std::string_view headerLine);

// The header of record. Throws InputError when it is not text, or when
// clay or sand is missing or named twice.
InputHeader ReadHeader(const CsvRecord& record);

}  // namespace texwater::batch
