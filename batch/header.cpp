/*
 * Works out from the header row how the table is laid out. DetectSeparator tries each separator on
 * the raw line with SplitLine and needs no reader; its result has to be set on the reader before
 * the header is read as a record. ReadHeader then checks that record and finds the two columns.
 * Both match names through NamesColumn, so they agree on what counts as a clay or sand column.
 */
#include "batch/header.h"

#include <array>
#include <string>

namespace texwater::batch {

namespace {

constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Fields>
std::size_t CountNamed(const Fields& fields, std::size_t count, std::string_view name) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) n += NamesColumn(fields[i], name);
    return n;
}

}  // namespace

bool NamesColumn(std::string_view field, std::string_view name) {
    while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
    if (field.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only field is lowered here, so name must already be in lower case.
        if (LowerAscii(field[i]) != name[i]) return false;
    }
    return true;
}

char DetectSeparator(std::string_view headerLine) {
    char best = kSeparators[0];
    std::size_t bestCount = 0;
    for (const char separator : kSeparators) {
        const auto fields = SplitLine(headerLine, separator);
        if (CountNamed(fields, fields.size(), "clay") > 0 && CountNamed(fields, fields.size(), "sand") > 0) {
            return separator;
        }
        // The strict comparison lets the earlier separator win a tie. a;b;c gives 1 field for ','
        // and then 3 for ';', and the tab's 1 changes nothing.
        if (fields.size() > bestCount) {
            best = separator;
            bestCount = fields.size();
        }
    }
    return best;
}

InputHeader ReadHeader(const CsvRecord& record) {
    for (std::size_t i = 0; i < record.count; ++i) {
        if (!IsText(record.fields[i])) throw InputError("not text: the header is not UTF-8 text", record.line);
    }
    std::string missing;
    for (const char* name : {"clay", "sand"}) {
        const std::size_t named = CountNamed(record.fields, record.count, name);
        if (named > 1) throw InputError(std::string("the header names \"") + name + "\" twice", record.line);
        // With both absent the message reads: the header has no "clay" or "sand" column.
        if (named == 0) missing += missing.empty() ? std::string("\"") + name + "\"" : std::string(" or \"") + name + "\"";
    }
    if (!missing.empty()) throw InputError("the header has no " + missing + " column", record.line);
    InputHeader header;
    header.columns = record.count;
    for (std::size_t i = 0; i < record.count; ++i) {
        if (NamesColumn(record.fields[i], "clay")) header.clay = i;
        if (NamesColumn(record.fields[i], "sand")) header.sand = i;
    }
    return header;
}

}  // namespace texwater::batch
