// How the page names the settings the table engine's messages point to: its
// own controls, not the command line's options.
#pragma once

#include "table/setting_words.h"

namespace texwater::web {

// "the fractions check box", "the organic carbon box", ...
const table::SettingWords& PageWords();

}  // namespace texwater::web
