// Reading the one kind of JSON the page sends: a flat object whose values
// are strings, true, false or null ({"clay":"20","sand":"40","mode":"exact"}).
// Nested objects, arrays and numbers are refused: the page sends what the
// user typed, as text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace texwater::web {

// A member's value: text (UTF-8, escapes resolved), a bool, or null
// (std::monostate).
using FlatValue = std::variant<std::monostate, bool, std::string>;
using FlatObject = std::map<std::string, FlatValue, std::less<>>;

struct FlatObjectResult {
    std::optional<FlatObject> object;  // nullopt when text is not such an object
    std::string error;                 // why not, with the byte offset
};

FlatObjectResult ReadFlatObject(std::string_view text);

}  // namespace texwater::web
