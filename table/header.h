// The header row: which separator the input uses, where each quantity's
// column is, which columns an earlier run of this program added, and the
// names of the result columns beside the input's.
//
// Glossary
//   earlier results  the columns clay_used .. error (each name perhaps with
//                    a "_result" suffix, see below) that end a table this
//                    program wrote; a run on its own output drops them and
//                    computes them anew
//   told apart       a result column whose name the input already uses (any
//                    case) gets the suffix "_result" ("silt_result"), or
//                    "_result2", "_result3" .. until the name is free
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "table/csv_reader.h"
#include "table/quantities.h"
#include "table/setting_words.h"

namespace texwater::table {

struct InputHeader {
    std::size_t fields = 0;  // fields in the header row
    std::size_t kept = 0;    // input columns written: the fields less earlier results
    std::vector<std::string> names;                      // the kept columns' names
    std::vector<std::optional<std::size_t>> quantities;  // column of each quantity read
    std::vector<Unit> units;  // the unit each quantity's column states; Unit::None: none

    std::size_t Column(QuantityIndex q) const { return *quantities[q]; }
    bool Has(QuantityIndex q) const { return q < quantities.size() && quantities[q].has_value(); }
    Unit UnitOf(QuantityIndex q) const { return q < units.size() ? units[q] : Unit::None; }
};

// The separator of the header record that follows in reader: the one of ','
// ';' '\t' that splits it into columns for every required quantity (so
// "Clay, %" in a semicolon table keeps the semicolon); else the one that
// splits it into the most fields; ',' for a line with none of them.
char DetectSeparator(CsvReader& reader, const ColumnOptions& options,
                     std::span<const Quantity> quantities = kQuantities);

// The header of record. Throws InputError when it is not text, or when a
// quantity's column is missing or matched twice; messages name settings in
// words.
InputHeader ReadHeader(const CsvRecord& record, const ColumnOptions& options, std::span<const Quantity> quantities,
                       const SettingWords& words);

// True when the header record that follows in reader, split at runs of
// blanks, names every required quantity: a table aligned with spaces.
bool SplitByBlanks(CsvReader& reader, const ColumnOptions& options, std::span<const Quantity> quantities);

// A row under the header that holds units only ("%", "g/kg") in the
// quantities' fields, at least one of them other than "-" or "1" (a data
// row may hold those), and nothing else there: the
// units it states, by quantity (Unit::None where a field is empty); nullopt
// when record is not such a row. Throws InputError when a unit there does
// not fit its quantity, or differs from one the header states.
std::optional<std::vector<Unit>> UnitsRow(const CsvRecord& record, const InputHeader& header,
                                          std::span<const Quantity> quantities);

// Why a line that is not UTF-8 cannot be read, and what to do.
std::string NotUtf8Problem(const SettingWords& words);

// The names to write for the result columns resultNames after the input
// columns inputNames: each as it is unless the input or an earlier result
// column uses it, in any case; then told apart (see above).
std::vector<std::string> UniqueColumnNames(const std::vector<std::string>& inputNames,
                                           const std::vector<std::string>& resultNames);

// Where earlier results begin in names; names.size() when there are none.
std::size_t EarlierResultsStart(const std::vector<std::string>& names);

}  // namespace texwater::table
