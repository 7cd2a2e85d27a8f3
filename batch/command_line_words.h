// The command line's names for the settings that messages point to: its
// options ("--fractions", "--clay COLUMN").
#pragma once

#include "table/setting_words.h"

namespace texwater::batch {

// Turns a setting that a message points to into what the user types on the command line. Name maps
// it to an option through one switch; a column has no fixed option, so it leaves the switch and
// becomes "--" plus the quantity, "clay" giving "--clay". WithValue adds the value after Name's
// result and a space, as in "--encoding UTF-16".
class CommandLineWords final : public table::SettingWords {
public:
    std::string Name(table::Setting setting, std::string_view quantity = {}) const override {
        switch (setting) {
            case table::Setting::Fractions: return "--fractions";
            case table::Setting::Normalize: return "--normalize";
            case table::Setting::OrganicCarbon: return "--om-from-oc";
            case table::Setting::Encoding: return "--encoding";
            case table::Setting::Units: return "--units";
            case table::Setting::Separator: return "--separator";
            case table::Setting::ByteOrderMark: return "--bom";
            case table::Setting::PlotGroup: return "--plot-group";
            case table::Setting::Column: break;
        }
        return "--" + std::string(quantity);
    }
    std::string WithValue(table::Setting setting, std::string_view value,
                          std::string_view quantity = {}) const override {
        return Name(setting, quantity) + " " + std::string(value);
    }
};

}  // namespace texwater::batch
