// The 1986 model's results of one texture as the members of a JSON object:
// the texts the window shows, the geometry of its soil column, tension table
// and drainage chart, the texture's class in four systems, and every stored
// double of the model's record.
//
// Glossary
//   shown      exactly the window's text, from the same model functions
//              (shown_quantities.h, numbertext.h), '.' as decimal mark
//   column px  a volume fraction f drawn as RoundHalfEven(120 f) px of the
//              window's 120 px soil column (30 cm)
//   Nw, Na     available water and a tension row's drained volume, whole
//              percent: the drainage chart's bars are 5 px per percent
#pragma once

#include <cstdint>

#include "web/json_writer.h"

namespace texwater::web {

// Writes "ok":true and the results of clay and sand (whole percents, clay +
// sand <= 100) into the object json has open; rounded says the typed texture
// was rounded to it.
void WriteSoilResults(JsonWriter& json, std::int32_t clay, std::int32_t sand, bool rounded);

}  // namespace texwater::web
