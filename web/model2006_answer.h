// The 2006 model for the page: the typed inputs run through the table
// engine itself as a one-row table held in memory, so the page gives the
// same outputs, warnings and refusals as texwater-batch --model 2006 for the
// same inputs. README.md in this folder gives the members.
//
// Glossary
//   inputs    a flat JSON object of texts as typed: "clay", "sand",
//             "organicMatter" (percent by weight), "densityFactor",
//             "gravel" (percent by weight), "ec" (dS/m); a missing key or
//             an empty text is an empty field, which for the last three
//             takes the engine's default (1, 0, 0)
//   mode      "exact" (default: every stored double in its shortest text)
//             or "shown" (as texwater-batch --as-shown writes it)
//   fractions true: clay and sand are fractions of 1 (texwater-batch
//             --fractions); false (default): percents, and values that look
//             like fractions are refused, as the batch refuses them
//   outputs   the engine's result columns after the input's, in order,
//             each {column, text}; the warning column apart
#pragma once

#include <string>
#include <string_view>

namespace texwater::web {

std::string Calculate2006Json(std::string_view inputsJson);

}  // namespace texwater::web
