// The Table view's run: a whole table through the table engine, its output
// handed on in chunks, its bad rows listed; and the header's columns for
// the page's column lists. Qt- and emscripten-free: the bindings bring the
// source and the callbacks.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "table/csv_reader.h"

namespace texwater::web {

// Output handed on in chunks of about this many bytes (the last is shorter):
// few calls into JavaScript, each a Blob part of its own.
inline constexpr std::size_t kOutputChunkBytes = std::size_t{64} << 10;
// Rows between two progress calls.
inline constexpr long kProgressRows = 10000;
// Bad rows listed with their line and problem; the rest are counted.
inline constexpr long kRowErrorsListed = 20;

struct TableCallbacks {
    std::function<void(std::string_view)> write;  // a chunk of the output table (UTF-8)
    std::function<void(long)> progress;           // data rows done so far
};

// Runs the table of source with the settings of settingsJson (see
// table_settings.h). The output goes to callbacks.write; the answer:
//   {"ok":true,"rows":N,"bad":B,"warned":W,
//    "rowErrors":[{"line":L,"message":"..."}, .. at most kRowErrorsListed],
//    "moreRowErrors":B-listed,"plot":"<svg ..>" or null}
//   {"ok":false,"error":"...","line":L}   the input cannot be read on (line 0:
//                                         not tied to a line); output
//                                         written so far is to be dropped
std::string RunTableJson(table::ByteSource& source, std::string_view settingsJson, const TableCallbacks& callbacks);

// The header of a table's first bytes (UTF-8; enough to hold the header
// line), for columns the header does not name:
//   {"ok":true,"separator":",","columns":["Sample","Ton %",..],
//    "quantities":[{"quantity":"clay","required":true,"column":"Ton %" or null,
//                   "closest":["Ton %","Sample",..]}, .. each quantity the model reads]}
// "column": the column the header names for it (or chosen in the settings);
// "closest": the other quantities' columns left out, closest first.
std::string HeaderColumnsJson(std::string_view firstBytes, std::string_view settingsJson);

// Why text that a decoder in front of the engine could not read in encoding
// stops the run, and what to do (in the page's words).
std::string UndecodableProblem(std::string_view encoding);

}  // namespace texwater::web
