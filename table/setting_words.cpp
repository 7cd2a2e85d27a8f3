/*
 * Supplies fallback wording for settings through one shared, stateless object, in which WithValue
 * builds on Name so that both phrase a setting alike.
 */
#include "table/setting_words.h"

namespace texwater::table {

namespace {

class PlainWords final : public SettingWords {
public:
    std::string Name(Setting setting, std::string_view quantity) const override {
        switch (setting) {
            case Setting::Fractions: return "the fractions setting";
            case Setting::Normalize: return "the normalize setting";
            case Setting::OrganicCarbon: return "the organic-carbon setting";
            case Setting::Encoding: return "the encoding setting";
            case Setting::Units: return "the units setting";
            case Setting::Separator: return "the separator setting";
            case Setting::ByteOrderMark: return "the byte-order mark setting";
            case Setting::PlotGroup: return "the plot group setting";
            // Column's text depends on quantity, so it is built below the switch: "clay" gives
            // "the clay column setting".
            case Setting::Column: break;
        }
        return "the " + std::string(quantity) + " column setting";
    }
    std::string WithValue(Setting setting, std::string_view value, std::string_view quantity) const override {
        return Name(setting, quantity) + " set to " + std::string(value);
    }
};

}  // namespace

const SettingWords& PlainSettingWords() {
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // reference.
    static const PlainWords words;
    return words;
}

}  // namespace texwater::table
