// The settings a message points the user to, named as each face names them:
// the command line says "--fractions", a page names its own control. The
// engine words the rest of every message itself.
#pragma once

#include <string>
#include <string_view>

namespace texwater::table {

enum class Setting {
    Fractions,      // read clay, sand and silt as fractions of 1
    Normalize,      // scale clay, sand and silt to add up to 100
    OrganicCarbon,  // read organic matter as 1.724 x organic carbon
    Encoding,       // the input's character encoding
    Units,          // the unit of texture columns whose header states none
    Separator,      // the input's column separator
    ByteOrderMark,  // whether the output starts with a UTF-8 byte-order mark
    Column,         // the column of one quantity, named in the call
    PlotGroup,      // the column whose values colour the plot's dots
};

class SettingWords {
public:
    virtual ~SettingWords() = default;
    // The setting alone ("--fractions"); for Column, the one that chooses
    // quantity's column ("--clay").
    virtual std::string Name(Setting setting, std::string_view quantity = {}) const = 0;
    // The setting given a value ("--encoding windows-1252", "--clay COLUMN").
    virtual std::string WithValue(Setting setting, std::string_view value, std::string_view quantity = {}) const = 0;
};

// Words for a face that has said nothing of its own: "the fractions setting".
const SettingWords& PlainSettingWords();

}  // namespace texwater::table
