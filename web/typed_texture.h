// Clay and sand as typed into the page's two fields, read into the whole
// percents the 1986 model takes, or a message per field saying what is wrong.
//
// Glossary
//   typed     the field's text; blanks around it are ignored. A number as
//             texwater-batch reads one (table/sample.h ParseNumber): digits
//             with '.' or ',' as the decimal mark, an optional leading '+',
//             an exponent ("1e1")
//   used      the typed percent rounded to the nearest whole percent,
//             halves to the even neighbour (12.5 -> 12), as texwater-batch
//             rounds a measured value: the model works in whole percents
//   sum       clay + sand as typed may not exceed 100 (silt = 100 - clay -
//             sand); the message goes to the sand field
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace texwater::web {

struct FieldError {
    std::string field;    // "clay" or "sand"
    std::string message;  // a sentence for the person typing
};

struct TypedTexture {
    std::vector<FieldError> errors;  // empty when the texture is usable
    std::int32_t clay = 0;           // used, whole percent 0..100
    std::int32_t sand = 0;           // used, whole percent 0..100 - clay
    bool rounded = false;            // a typed value was not a whole percent
};

TypedTexture ReadTypedTexture(std::string_view clayText, std::string_view sandText);

}  // namespace texwater::web
