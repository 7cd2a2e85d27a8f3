/*
 * Reads the two typed fields apart, then together: each is parsed and held to 0 to 100, and only
 * when both pass is their sum tested and each rounded to the whole percent the model takes. A
 * failing step adds to the errors and leaves clay and sand at 0, so callers must look at errors
 * first.
 */
#include "web/typed_texture.h"

#include <algorithm>
#include <optional>

#include "table/sample.h"
#include "table/text_util.h"

namespace texwater::web {

namespace {

using table::NumberStatus;

// Percent by which typed clay + sand may exceed 100 and still count as 100:
// decimal texts such as 0.1 and 99.9 add up to a hair above it as doubles
// (the same tolerance as texwater-batch's).
constexpr double kTypedSumTolerance = 1e-9;

struct TypedValue {
    std::optional<double> percent;  // nullopt when the field has an error
    std::string trimmed;
};

// Shifts an ASCII letter, 'c' to 'C'; the word must begin with a to z, as both field names do.
std::string Capitalized(std::string_view field) {
    std::string word(field);
    if (!word.empty()) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// The field's value, or its error appended to errors.
TypedValue ReadField(std::string_view field, std::string_view text, std::vector<FieldError>& errors) {
    TypedValue value{std::nullopt, std::string(table::Trimmed(text))};
    const table::ParsedNumber number = table::ParseNumber(text, /*decimalComma=*/true);
    const std::string name = Capitalized(field);
    const std::string quoted = table::QuotedForMessage(value.trimmed);
    std::string message;
    // The status is tested before the value, which counts only for a number that was read; 0 and
    // 100 themselves pass.
    if (number.status == NumberStatus::Missing) {
        message = "Enter the " + std::string(field) + " percentage, 0 to 100.";
    } else if (number.status == NumberStatus::NotANumber) {
        message = name + " " + quoted + " is not a number: enter a percentage from 0 to 100.";
    } else if (number.status == NumberStatus::OutOfRange) {
        message = name + " " + quoted + " is out of range: enter a percentage from 0 to 100.";
    } else if (number.value > 100) {
        message = name + " " + quoted + " is above 100 %: enter a percentage from 0 to 100.";
    } else if (number.value < 0) {
        message = name + " " + quoted + " is below 0 %: enter a percentage from 0 to 100.";
    } else {
        value.percent = number.value;
        return value;
    }
    errors.push_back({std::string(field), message});
    return value;
}

}  // namespace

TypedTexture ReadTypedTexture(std::string_view clayText, std::string_view sandText) {
    TypedTexture texture;
    const TypedValue clay = ReadField("clay", clayText, texture.errors);
    const TypedValue sand = ReadField("sand", sandText, texture.errors);
    // Tested after both reads, so two wrong fields give two messages at once.
    if (!clay.percent || !sand.percent) return texture;
    if (*clay.percent + *sand.percent > 100 + kTypedSumTolerance) {
        texture.errors.push_back({"sand", "Clay + sand (" + clay.trimmed + " + " + sand.trimmed +
                                              ") is over 100 %: together they can be at most 100."});
        return texture;
    }
    texture.clay = table::WholePercentUsed(*clay.percent);
    // The cap matters within the tolerance: 1.5 and 98.5000000005 pass the sum test and round to 2
    // and 99; sand becomes 98, which keeps silt from going below 0.
    texture.sand = std::min(table::WholePercentUsed(*sand.percent), 100 - texture.clay);
    // 12.0 leaves this false, 12.5 used as 12 sets it.
    texture.rounded = texture.clay != *clay.percent || texture.sand != *sand.percent;
    return texture;
}

}  // namespace texwater::web
