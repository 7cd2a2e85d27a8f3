/*
 * Turns a setting of the table engine into a phrase for the page control that changes it, ready to
 * stand inside an engine message. WithValue builds on Name, so both phrasings call a control the
 * same, and one object without data serves every caller.
 */
#include "web/page_words.h"

namespace texwater::web {

namespace {

class Words final : public table::SettingWords {
public:
    std::string Name(table::Setting setting, std::string_view quantity) const override {
        switch (setting) {
            case table::Setting::Fractions: return "the fractions check box";
            case table::Setting::Normalize: return "the normalize check box";
            case table::Setting::OrganicCarbon: return "the organic carbon box";
            case table::Setting::Encoding: return "the encoding choice";
            case table::Setting::Units: return "the units choice";
            case table::Setting::Separator: return "the separator choice";
            case table::Setting::ByteOrderMark: return "the byte-order mark choice";
            case table::Setting::PlotGroup: return "the plot group choice";
            // Leaves the switch because this phrase alone needs the quantity: "clay" gives "the
            // clay column choice".
            case table::Setting::Column: break;
        }
        // The calculator's boxes hold values; the Table view's column lists
        // name the column that holds the quantity.
        return "the " + std::string(quantity) + " column choice";
    }
    std::string WithValue(table::Setting setting, std::string_view value, std::string_view quantity) const override {
        return Name(setting, quantity) + " set to " + std::string(value);
    }
};

}  // namespace

const table::SettingWords& PageWords() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Words words;
    return words;
}

}  // namespace texwater::web
