// How the result columns write numbers: the mode and the decimal mark.
//
// Glossary
//   exact      each stored double in its shortest text that reads back to the
//              same double (WriteShortest); for further computation
//   as shown   every quantity as the window shows it (each model's columns
//              say how: whole percents, fixed decimals ..), without its unit
//   decimal    '.' or ',': the decimal separator written in numbers
#pragma once

namespace texwater::table {

enum class NumberMode { Exact, AsShown };

struct NumberStyle {
    NumberMode mode = NumberMode::Exact;
    char decimal = '.';
};

}  // namespace texwater::table
