// Writing CSV fields (RFC 4180): a field is quoted only when it must be.
#pragma once

#include <string>
#include <string_view>

namespace texwater::table {

// Appends field to out, in quotes (inner quotes doubled) when it holds the
// separator, a quote, a CR or a LF; otherwise as it is.
void AppendField(std::string& out, std::string_view field, char separator);

}  // namespace texwater::table
