/*
 * Turns CSV text back into rows of fields, one character at a time with a flag for being inside
 * quotes, and finds a column's position by its header name. A test parses the text first and then
 * uses the position on the rows.
 */
#include "tests/table/table_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace texwater::table::testing {

std::vector<std::vector<std::string>> ParseCsv(const std::string& text, char separator) {
    std::vector<std::vector<std::string>> rows;
    // A row always has at least one field, so row.back() is valid from the first character on.
    std::vector<std::string> row(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, separators and line ends are plain text. A doubled quote stands for
            // one quote, and a single one closes the quoted part.
            if (c != '"') row.back() += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') row.back() += '"', ++i;
            else quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            row.emplace_back();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            rows.push_back(std::move(row));
            row.assign(1, "");
        } else {
            row.back() += c;
        }
    }
    // Keeps a last row that has no line end. A lone empty field here means that the text was empty
    // or ended with a line end, so it adds no row.
    if (row.size() > 1 || !row[0].empty()) rows.push_back(std::move(row));
    return rows;
}

std::size_t ColumnIndex(const std::vector<std::string>& header, const std::string& name) {
    const auto it = std::find(header.begin(), header.end(), name);
    // The test goes on after this failure, and the index returned is then header.size(), one past
    // the last column.
    EXPECT_NE(it, header.end()) << "no column " << name;
    return static_cast<std::size_t>(it - header.begin());
}

}  // namespace texwater::table::testing
