/*
 * Turns the command line into an Options value, or throws UsageError at the first argument it
 * cannot accept. ParseOptions makes one pass over argv and stores each option as it is met. The
 * checks of model and class options wait until the pass is over, so --om may stand before the
 * --model 2006 it depends on. Help and version only set flags, and parsing goes on after them, so
 * a wrong option behind --help still throws.
 */
#include "batch/options.h"

#include <algorithm>
#include <string_view>

namespace texwater::batch {

using namespace texwater::table;

namespace {

// Compares the whole word, case included, so "Comma" or a literal "," is refused too.
char DecimalMark(const std::string& value) {
    if (value == "comma") return ',';
    if (value == "point") return '.';
    throw UsageError("--decimal takes comma or point, not \"" + value + "\"");
}

SoilModel ModelNamed(const std::string& value) {
    if (value == "1986") return SoilModel::Saxton1986;
    if (value == "2006") return SoilModel::Saxton2006;
    throw UsageError("--model takes 1986 or 2006, not \"" + value + "\"");
}

// Options that only the 2006 model reads, refused with the 1986 model
// rather than ignored.
void CheckModelOptions(const TableSettings& settings) {
    // With 2006 nothing is left to refuse: ParseOptions has stored only names that belong to a
    // quantity of some model.
    if (settings.model == SoilModel::Saxton2006) return;
    if (settings.organicCarbon) throw UsageError("--om-from-oc needs --model 2006");
    for (const auto& chosen : settings.columns) {
        const auto& name = chosen.first;  // not a structured binding: clang 14 lets no lambda capture one
        // The keys of columns are quantity names of either model, so a name missing from what 1986
        // reads can only be a 2006 one. With 1986, --clay passes and --om throws.
        const auto read = QuantitiesRead(SoilModel::Saxton1986, false);
        const bool known = std::any_of(read.begin(), read.end(), [&](const Quantity& q) { return q.name == name; });
        if (!known) throw UsageError("--" + name + " needs --model 2006");
    }
}

// The quantity named --NAME ("--clay", "--om"), of any model, or nullptr.
const Quantity* QuantityOfOption(std::string_view option) {
    // The prefix test comes first because substr(2) throws on a text shorter than two characters.
    // A short option such as -x gives nullptr and ends up as an unknown option.
    return option.starts_with("--") ? QuantityNamed(option.substr(2)) : nullptr;
}

}  // namespace

// Each turn of the loop handles one option, and value() moves i past a value that stands in the
// next argument. The views into argv are copied into strings wherever they are kept in the result.
Options ParseOptions(int argc, const char* const argv[]) {
    Options options;
    TableSettings& settings = options.settings;
    bool haveInput = false, optionsEnded = false;
    auto setInput = [&](std::string_view arg) {
        // Needs its own flag, since an empty options.input cannot tell "no input given" from an
        // input given as "", which is accepted and counts as the one input.
        if (haveInput) throw UsageError("more than one input file");
        options.input = arg;
        haveInput = true;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // An input is anything after "--", a lone "-", an empty argument, or one without a leading
        // dash. The empty test must precede arg[0], which an empty view does not have. After "--",
        // a file called -data.csv can be read.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            setInput(arg);
            continue;
        }
        // --name=value, or --name value; -oFILE.
        std::optional<std::string> attached;
        // Splits at the first "=" only, so --output=a=b.csv gives the option --output and the
        // value a=b.csv. Short options are not split there: -oa=b.csv names the file a=b.csv.
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            attached = std::string(arg.substr(eq + 1));
            arg = arg.substr(0, eq);
        } else if (arg.starts_with("-o") && arg.size() > 2 && !arg.starts_with("--")) {
            attached = std::string(arg.substr(2));
            arg = "-o";
        }
        // Takes the attached value if there is one, even an empty one, else the next argument,
        // whatever it looks like: in "--clay --sand", --sand is the column name. Call it at most
        // once per option, as each call without an attached value consumes an argument. The
        // parameter what completes the error message.
        auto value = [&](const char* what) -> std::string {
            if (attached) return *attached;
            if (i + 1 >= argc) throw UsageError("option " + std::string(arg) + " needs " + what);
            return argv[++i];
        };
        // For options without a value: --normalize=yes is refused rather than read as plain
        // --normalize.
        auto flag = [&](bool& target) {
            if (attached) throw UsageError("option " + std::string(arg) + " takes no value");
            target = true;
        };
        // Declared inside the loop, so they tell only what the current argument is; the lasting
        // choice goes into settings below.
        bool asShown = false, fractions = false, percent = false;
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            flag(options.help);
        } else if (arg == "--version") {
            flag(options.version);
        } else if (arg == "--as-shown") {
            flag(asShown);
        } else if (arg == "--fractions") {
            flag(fractions);
        } else if (arg == "--percent") {
            flag(percent);
        } else if (arg == "--model") {
            settings.model = ModelNamed(value("1986 or 2006"));
        } else if (arg == "--om-from-oc") {
            flag(settings.organicCarbon);
        } else if (arg == "--normalize") {
            flag(settings.normalize);
        } else if (arg == "-o" || arg == "--output") {
            options.output = value("a file name");
            // An empty output name stands for standard output in Options, so --output= would
            // silently write there. Whoever wants standard output can still give "-".
            if (options.output.empty()) throw UsageError("option " + std::string(arg) + " needs a file name, not ''");
        } else if (arg == "--encoding") {
            options.encoding = value("an encoding name");
        } else if (arg == "--decimal") {
            settings.decimal = DecimalMark(value("comma or point"));
        } else if (ReadClassOption(arg, value, options.classes)) {
        } else if (const Quantity* quantity = QuantityOfOption(arg)) {
            // Accepts quantities of both models, because --model may still follow;
            // CheckModelOptions sorts them out later. A repeated option overwrites the earlier
            // column, so "--clay a --clay b" reads b.
            const std::string column = value("a column name");
            if (column.empty()) throw UsageError("option " + std::string(arg) + " needs a column name, not ''");
            settings.columns[std::string(quantity->name)] = column;
        } else {
            throw UsageError("unknown option " + std::string(arg));
        }
        if (asShown) settings.mode = NumberMode::AsShown;
        if (fractions || percent) {
            const ValueScale scale = fractions ? ValueScale::Fraction : ValueScale::Percent;
            // Guess means that neither option has been seen yet. Repeating --percent passes, while
            // --percent after --fractions finds Fraction stored and throws, as does the opposite
            // order.
            if (settings.scale != ValueScale::Guess && settings.scale != scale) {
                throw UsageError("--fractions and --percent exclude each other");
            }
            settings.scale = scale;
        }
    }
    // Has to follow the loop, when the final model and the full set of columns are known.
    CheckModelOptions(settings);
    CheckClassOptions(options.classes);
    // Copied only once CheckClassOptions has accepted the class options.
    settings.classes = options.classes.choice;
    settings.plotSystem = options.classes.plotSystem;
    return options;
}

// Adjacent literals join into one string, so each line carries its own \n. Nothing ties this text
// to ParseOptions: a change to the options there must be made here by hand.
std::string UsageText() {
    return "Usage: texwater-batch [OPTIONS] [INPUT.csv]\n"
           "Soil-water characteristics of every sample of a CSV table, from its clay and sand.\n"
           "\n"
           "Reads INPUT.csv (standard input when none is given, or -) with a header row\n"
           "naming the columns clay and sand (percent by mass, 0-100, clay + sand <= 100)\n"
           "and perhaps silt; names such as \"Clay (%)\" or \"claytotal_r\" are recognised.\n"
           "The separator is a comma, a semicolon or a tab. Writes the input's columns,\n"
           "then the results and an error column, with the input's separator.\n"
           "With 1986, values are rounded to whole percents, halves to even, before use.\n"
           "\n"
           "Options:\n"
           "  -o, --output FILE  write to FILE, replaced only once the output is complete\n"
           "      --model 1986|2006  the model: 1986 (default, the window's) or Saxton and\n"
           "                     Rawls 2006, which also reads om (organic matter, % by\n"
           "                     weight) and, when given, density_factor, gravel (% by\n"
           "                     weight) and ec (dS/m)\n"
           "      --om-from-oc   with 2006: read organic matter as 1.724 x organic carbon\n"
           "                     (column oc, soc or organic_carbon)\n"
           "      --as-shown     write every quantity as the window shows it (percents,\n"
           "                     one-decimal liters); default: exact doubles\n"
           "      --clay COLUMN, --sand COLUMN, --silt COLUMN\n"
           "                     the columns to read, by their names in the header; with\n"
           "                     2006 also --om, --density_factor, --gravel, --ec, --oc\n"
           "      --fractions    read clay, sand and silt as fractions of 1 (0.25)\n"
           "      --percent      read them as percents even where they look like fractions\n"
           "      --normalize    scale clay, sand and silt to add up to 100 first\n"
           "      --encoding NAME  the input's encoding, as iconv names it (windows-1252);\n"
           "                     default UTF-8, or UTF-16 with a byte-order mark\n"
           "      --decimal comma|point  the decimal mark written; default: the input's\n"
           "      --classes usda,hypres,uk,ka5  texture classes of these systems too, in\n"
           "                     columns class_hypres, class_uk, class_ka5 (default usda)\n"
           "      --sand-limit 50|60|63  the silt/sand limit of the input's sand, in µm\n"
           "                     (default 50); moved to 50 µm for the model\n"
           "      --plot FILE.svg  draw the samples on the texture triangle, as SVG\n"
           "      --plot-system usda|hypres|uk|ka5  the classes drawn (default usda)\n"
           "  -h, --help         print this help and exit\n"
           "      --version      print the version and exit\n"
           "\n"
           "Exit status: 0 all rows computed (with 2006, also rows whose warning column\n"
           "says they lie beyond the fitted data); 2 some rows had errors (kept, with the\n"
           "reason in the error column, and counted on standard error); 1 the input\n"
           "could not be read, the output not written, or the command line was wrong.\n"
           "See texwater-batch(1) for the columns and their units.\n";
}

}  // namespace texwater::batch
