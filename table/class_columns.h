// The class columns beside texture_class: each chosen system's class of the
// sample, read at the system's own silt/sand limit, and the keys that name
// the systems and limits.
//
// Glossary
//   input limit   the silt/sand limit of the input's own sand, µm: 50
//                 (USDA, the default), 60 or 63
//   sand at L     the input's sand moved to the limit L µm by log-linear
//                 interpolation (model/particle_size.h): an approximation,
//                 used only where L differs from the input limit
//   class column  class_hypres, class_uk, class_ka5, in that order, for the
//                 systems chosen; USDA is texture_class, always written
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/sample.h"
#include "model/texture_systems.h"

namespace texwater::table {

struct ClassChoice {
    std::vector<ClassSystem> columns;  // systems with a class_* column, in column order
    double inputLimitUm = 50;
};

// The systems of a list of keys, "usda,hypres,uk,ka5" or any subset (each
// at most once, no spaces); nullopt for anything else. usda is accepted and
// adds no column: texture_class is the USDA class.
std::optional<std::vector<ClassSystem>> ParseClassList(std::string_view text);

// The silt/sand limit, µm, of "50", "60" or "63"; nullopt otherwise.
std::optional<double> ParseSandLimit(std::string_view text);

// The system of a key: usda, hypres, uk or ka5.
std::optional<ClassSystem> ParsePlotSystem(std::string_view text);

// "class_hypres", ... for the chosen columns.
std::vector<std::string> ClassColumnNames(const ClassChoice& choice);

// The input's sand at the system's limit (moved only where the limits differ).
double SandAtSystemLimit(ClassSystem system, double clay, double inputSand, double inputLimitUm);

// The class of the input's clay and sand in system, read at its own limit.
int SampleClass(ClassSystem system, double clay, double inputSand, double inputLimitUm);

// The texture the model is given: clay and modelSand (the input's sand at
// 50 µm, the limit the model reads sand at) as used (sample.h), sand at most
// 100 - clay; with clay and inputSand as given, for the class columns.
UsedTexture UsedAtModelLimit(double clay, double modelSand, double inputSand);

// Moves the used texture's sand to 50 µm when the input's limit is another
// (an approximation): sand_used is then the whole percent of the input's
// sand at 50 µm. At 50 µm the texture stays as CheckSample gave it.
void MoveToModelLimit(UsedTexture& texture, double inputLimitUm);

// Appends each chosen column's class name, each after a separator.
void AppendClassColumns(std::string& out, const ClassChoice& choice, double clay, double inputSand, char separator);

// Appends as many empty columns, each after a separator.
void AppendEmptyClassColumns(std::string& out, const ClassChoice& choice, char separator);

}  // namespace texwater::table
