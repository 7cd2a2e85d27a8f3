/*
 * Looks through the field for characters that would split or end it before choosing its form: a"b
 * becomes "a""b", while an empty field appends nothing.
 */
#include "table/csv_writer.h"

namespace texwater::table {

void AppendField(std::string& out, std::string_view field, char separator) {
    const char special[] = {separator, '"', '\r', '\n'};
    if (field.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace texwater::table
