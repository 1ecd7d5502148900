/*
 * Builds a random script from a seed, meant to be one the reader accepts. Every choice is drawn
 * from one Random in a fixed order, so in one build the same seed and language repeat the same
 * script, and adding, removing or moving a draw changes everything after it. The chart is drawn
 * first, because the names, axis, default series, data and batch lines must all agree with it. The
 * placement decides where Language = Hebrew stands and so which bytes the texts before and after
 * it may hold.
 */
#include "script/script_generator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The sequence of mt19937 is fixed by the C++ standard, while the results of the library's
// distributions are not. Taking plain remainders therefore keeps the draws independent of the
// library.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // Gives 0 to n - 1. n must not be 0, so callers check for an empty list first.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    // chance(15) is true for the draws 0 to 14 out of 0 to 99, so 0 never happens and 100 always
    // does.
    bool chance(std::uint32_t percent) { return below(100) < percent; }
    // The size comes from the array's type, so this takes real arrays only, and the result refers
    // into the array.
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) { return items[below(N)]; }
    std::uint64_t bits() { return (static_cast<std::uint64_t>(engine_()) << 32) | engine_(); }

private:
    std::mt19937 engine_;
};

// What a text may hold where it is read.
enum class Letters {
    latin,      // English chart: Windows-1252, its dashes and quotes included
    dos_hebrew, // read after Language = Hebrew: DOS letters, converted and reversed
    cp1255,     // read before it: code page 1255 letters, dashes and quotes
};

// Counts the bytes of a line without its line feed. Names, labels and the longest batch command
// are measured against it.
constexpr std::size_t longest_line = 198;

char letter(Random& random, Letters letters)
{
    // The list has no equals sign, comma, quote, bar or bracket, so a text cannot split its own
    // line or open a section. It also has neither m nor M, so no label can begin with Rem and be
    // skipped as a comment.
    static const char latin[] = "abcdefghijklnopqrstuvwxyzABCDEFGHIJKLNOPQSTUVWXYZ0123456789 -.()/&'!?";
    switch (letters) {
    case Letters::latin:
        if (random.chance(10))
            return static_cast<char>(0x80 + random.below(0x80)); // 0x80..0xFF
        return latin[random.below(sizeof latin - 1)];
    case Letters::dos_hebrew:
        // 0x1B is 27, the 22 letters and the five final forms, which gives 0x80 to 0x9A.
        if (random.chance(70))
            return static_cast<char>(0x80 + random.below(0x1B)); // alef..tav
        return latin[random.below(sizeof latin - 1)];
    case Letters::cp1255: {
        // These bytes all lie within 0x80 to 0x9A, the range of the DOS letters, so a text holding
        // them would change if the DOS step were applied to it.
        static const unsigned char marks[] = {0x96, 0x97, 0x93, 0x94, 0x91, 0x92, 0x85, 0x80};
        if (random.chance(20))
            return static_cast<char>(random.pick(marks));
        // Drawn only when no mark was, so out of 100 characters about 20 are marks, 56 Hebrew
        // letters from 0xE0 to 0xFA, and 24 come from the Latin list.
        if (random.chance(70))
            return static_cast<char>(0xE0 + random.below(0x1B));
        return latin[random.below(sizeof latin - 1)];
    }
    }
    return 'x';
}

// A text of first..first+spread characters; now and then one longer than
// any field, with blanks about where the reader cuts it.
std::string text(Random& random, Letters letters, std::size_t field_size)
{
    std::size_t length = 1 + random.below(12);
    // For a field size of 40 this gives 37 to 44 characters, so lengths fall on both sides of the
    // limit. The sizes are unsigned, so field_size must be at least 4 to keep the text from being
    // empty.
    if (random.chance(15))
        length = field_size - 3 + random.below(8);
    std::string t;
    // With a field size of 40, the characters at index 38 and 39 each become a blank half of the
    // time.
    for (std::size_t i = 0; i < length; ++i)
        t +=
            (i + 2 == field_size || i + 1 == field_size) && random.chance(50) ? ' ' : letter(random, letters);
    if (t.front() == ' ')
        t.front() = 'x'; // never all blanks, which the reader refuses
    return t;
}

std::string number_text(double value)
{
    // to_chars gives the shortest text that reads back as the same double, at most 24 characters,
    // whatever the locale. It writes no ending NUL, so the length is taken from result.ptr.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// One series' values, in one of the kinds a chart holds.
double value(Random& random, int kind)
{
    // Drawn for every kind, even those that ignore it, so each value uses up this draw.
    const double sign = random.chance(50) ? 1.0 : -1.0;
    switch (kind) {
    case 0: // small whole numbers, never negative
        return random.below(1000);
    case 1: // two decimals, either sign
        return sign * static_cast<double>(random.below(100000)) / 100.0;
    case 2: // more digits than six, never negative
        // The remainder is below 100000000000, so the values reach 99999999.999.
        return static_cast<double>(random.bits() % 100000000000ull) / 1000.0;
    case 3: // tiny
        // Below 2^30 times 2^-60, so smaller than 2^-30, or about 1e-9.
        return sign * std::ldexp(static_cast<double>(random.below(1u << 30)), -60);
    case 4: // huge, never negative
        // 52 random bits times 2^900 stay below 2^952, about 4e286, so even the sum of 500 rows is
        // finite.
        return std::ldexp(static_cast<double>(random.bits() >> 12), 900);
    case 5: // all zero: no pie
        return 0.0;
    // 53 random bits scaled by 2^-53 give an exact fraction below 1, and the power of ten is at
    // most 10^19.
    default: { // any finite double of modest size
        double d =
            std::ldexp(static_cast<double>(random.bits() >> 11), -53) * std::pow(10.0, random.below(20));
        return sign * d;
    }
    }
}

struct Series {
    std::string name;
    std::vector<double> values;
    // A pie needs no negative value and at least one above zero. There must be at least one value,
    // since the results of the searches are dereferenced; chart draws at least one row.
    bool pie() const
    {
        return *std::min_element(values.begin(), values.end()) >= 0 &&
               *std::max_element(values.begin(), values.end()) > 0;
    }
};

// Each series holds exactly one value for each label, and data_line relies on this when it indexes
// by row.
struct Chart {
    std::vector<std::string> labels;
    std::vector<Series> series;
    bool names_given = false;
};

// The letter at the end keeps the names apart. Now and then every name is
// long; names too long for one Series_Names line lose letters at their front.
constexpr std::size_t tightest_names_key = 11; // "sets_names="

std::vector<std::string> distinct_names(Random& random, Letters letters, int count)
{
    const bool long_names = random.chance(20);
    std::vector<std::string> names;
    // Starts with the key and the commas between the names: 11 + 5 = 16 for six names, which
    // leaves 182 bytes for the names themselves.
    std::size_t line = tightest_names_key + static_cast<std::size_t>(count - 1);
    for (int i = 0; i < count; ++i) {
        std::string name = text(random, letters, 40);
        while (long_names && name.size() < 44)
            name += letter(random, letters);
        names.push_back(name + static_cast<char>('A' + i));
        line += names.back().size();
    }
    // Each round takes one letter off the front of the longest name, so the distinguishing last
    // letter survives. Six long names of 45 bytes make 16 + 270 = 286, and 88 rounds bring the
    // line down to 198.
    for (; line > longest_line; --line)
        std::max_element(names.begin(), names.end(), [](auto& a, auto& b) {
            return a.size() < b.size();
        })->erase(0, 1);
    return names;
}

Chart chart(Random& random, Letters name_letters, Letters label_letters)
{
    Chart c;
    const int series_count = 1 + static_cast<int>(random.below(6));
    const int rows = 1 + static_cast<int>(random.below(random.chance(5) ? 500 : 25));
    c.names_given = random.chance(70);
    // Drawn even when the names are not used, so the draws that follow do not depend on
    // names_given.
    std::vector<std::string> names = distinct_names(random, name_letters, series_count);
    const int magnitude = static_cast<int>(random.below(7)); // huge and tiny values stay apart from the rest
    for (int s = 0; s < series_count; ++s) {
        int kind = static_cast<int>(random.below(7));
        // Kinds 3 and 4 may share a chart with each other but not with the rest. With magnitude 1,
        // a drawn 4 becomes 1 and a drawn 0 stays. With magnitude 4, a drawn 0 becomes 4 and a
        // drawn 3 stays.
        if ((kind == 3 || kind == 4) != (magnitude == 3 || magnitude == 4))
            kind = magnitude;
        // Without a names line the series go by "#1", "#2" and so on, and these are the names the
        // Default_Series and Series lines then use.
        Series series{c.names_given ? names[s] : "#" + std::to_string(s + 1), {}};
        for (int r = 0; r < rows; ++r)
            series.values.push_back(value(random, kind));
        c.series.push_back(series);
    }
    for (int r = 0; r < rows; ++r)
        c.labels.push_back(text(random, label_letters, 40));
    return c;
}

std::string data_line(const Chart& c, int row)
{
    std::string values;
    for (std::size_t s = 0; s < c.series.size(); ++s)
        values += (s > 0 ? "," : "") + number_text(c.series[s].values[static_cast<std::size_t>(row)]);
    std::string label = c.labels[static_cast<std::size_t>(row)];
    // The subtraction is unsigned, so the values must leave room. Six numbers of at most 24
    // characters and five commas take 149 bytes, leaving 48 for the label. The min keeps resize
    // from padding a shorter label with NUL bytes.
    label.resize(std::min(label.size(), longest_line - 1 - values.size()));
    return label + "=" + values + "\n";
}

std::string names_line(Random& random, const Chart& c)
{
    std::string names;
    for (std::size_t s = 0; s < c.series.size(); ++s)
        names += (s > 0 ? "," : "") + c.series[s].name;
    // "Series_Names = " is 15 bytes long. When the names do not fit behind it, the 11-byte key is
    // used, the one distinct_names made room for.
    const bool fits_long_key = names.size() + 15 <= longest_line;
    return (fits_long_key && random.chance(50) ? "Series_Names = " : "sets_names=") + names + "\n";
}

std::string titles(Random& random, Letters letters)
{
    static const char* const keys[] = {"Main_Title", "Sub_Title", "X_Title", "Y_Title"};
    std::string lines;
    for (const char* key : keys)
        if (random.chance(70))
            lines += std::string(key) + " = " + text(random, letters, 100) + "\n";
    return lines;
}

std::string settings(Random& random)
{
    static const char* const faces[] = {"Arial", "Courier New", "Narkisim",
                                        "A face with a long name, cut   x"};
    static const char* const graphs[] = {"Bar", "Pie", "Bar3D", "Pie3D", "Line"};
    static const char* const on_off[] = {"On", "Off", "on", "OFF"};
    static const char* const yes_no[] = {"Yes", "No"};
    static const char* const sizes[] = {"Normal", "Maximized", "Minimized"};
    static const char* const legends[] = {"Values", "Percentage", "Both"};
    static const char* const font_keys[] = {"Main_Title_Font", "Sub_Title_Font", "Legend_Font", "Graph_Font"};
    static const char* const view_keys[] = {"Values_In_Bar", "Values_In_Bar3D", "Values_In_Line"};
    static const char* const switch_keys[] = {"Bar_Values", "Bar3D_Values", "Line_Values", "Pie_Values",
                                              "Pie3D_Values"};
    std::string lines;
    for (const char* key : font_keys)
        if (random.chance(40))
            lines += std::string(key) + " = " + random.pick(faces) + "\n";
    if (random.chance(80))
        lines += std::string("Default_Graph = ") + random.pick(graphs) + "\n";
    // The counts run from 1 to 20, because the reader refuses 0 and 21.
    for (const char* key : view_keys)
        if (random.chance(50))
            lines += std::string(key) + " = " + std::to_string(1 + random.below(20)) + "\n";
    for (const char* key : switch_keys)
        if (random.chance(50))
            lines += std::string(key) + " = " + random.pick(on_off) + "\n";
    for (const char* key : {"Allow_Open_File", "Allow_Save_File", "Allow_Settings"})
        if (random.chance(50))
            lines += std::string(key) + " = " + random.pick(yes_no) + "\n";
    if (random.chance(50))
        lines += std::string("Window_Size = ") + random.pick(sizes) + "\n";
    if (random.chance(50))
        lines += std::string("Pie_Legend = ") + random.pick(legends) + "\n";
    if (random.chance(50))
        lines += "client = Tessaly\n";
    return lines;
}

double smallest(const Chart& c)
{
    // Starting from a real value and not from 0 keeps the result right for data that is all
    // positive; largest does the same for data that is all negative.
    double least = c.series[0].values[0];
    for (const Series& s : c.series)
        least = std::min(least, *std::min_element(s.values.begin(), s.values.end()));
    return least;
}
double largest(const Chart& c)
{
    double most = c.series[0].values[0];
    for (const Series& s : c.series)
        most = std::max(most, *std::max_element(s.values.begin(), s.values.end()));
    return most;
}

// Min_Value below the data, or above it (where the scale ignores it), and
// a YStep that reaches the largest value with room to spare.
std::string axis(Random& random, const Chart& c)
{
    std::string lines;
    const double low = smallest(c), high = largest(c);
    // Charts with huge values get no axis lines: any value of kind 4 other than zero is far above
    // 1e200.
    if (!random.chance(40) || std::fabs(high) > 1e200 || std::fabs(low) > 1e200)
        return lines;
    const double min_value = random.chance(80) ? low - random.below(50) : high + 1;
    lines += "Min_Value = " + number_text(min_value) + "\n";
    // The step is two to four tenths of the range. For data from 0 to 100 and a Min_Value of 0 it
    // is at least 20, where a step of 9 would be refused as too small.
    if (min_value <= low && random.chance(60))
        lines += "YStep = " + number_text((high - min_value) / 10 * (2 + random.below(3))) + "\n";
    return lines;
}

std::string default_series(Random& random, const Chart& c)
{
    // Only series that can be drawn as a pie are collected, since naming another one ends in
    // error_series_not_pie. The pointers refer into c, which outlives them.
    std::vector<const Series*> pies;
    for (const Series& s : c.series)
        if (s.pie() && s.name.size() < 40) // a longer name is cut in the names, not here
            pies.push_back(&s);
    // The test for an empty list comes first, so below is not called with 0 further down.
    if (pies.empty() || !random.chance(50))
        return {};
    const Series& s = *pies[random.below(static_cast<std::uint32_t>(pies.size()))];
    return "Default_Series = " + s.name + "\n";
}

std::string error_message(Random& random, Letters letters)
{
    if (!random.chance(50))
        return {};
    // The bar splits the message, and the letters drawn never contain one, so the only bars are
    // those written here.
    return "Error_Message = " + text(random, letters, 30) + "|" + text(random, letters, 30) +
           (random.chance(30) ? "|" : "") + "\n";
}

std::string batch(Random& random, const Chart& c)
{
    static const char* const commands[] = {"Bar",
                                           "Bar3D",
                                           "Pie",
                                           "Pie3D",
                                           "Line",
                                           "Print",
                                           "Exit",
                                           "Copy",
                                           "Copy 0, 50",
                                           "Copy 320",
                                           "Copy -5",
                                           "Copy 640, 480",
                                           "Generate_Bitmap \"out.bmp\", 400, -3",
                                           "Generate_Bitmap b.bmp",
                                           "Generate_Jpeg",
                                           "Generate_Jpeg x.jpg,0,7",
                                           "Generate_Jpeg y.jpg, -2"};
    if (!random.chance(60))
        return {};
    std::string lines = "[Batch]\n";
    const int count = 1 + static_cast<int>(random.below(8));
    std::size_t bytes = 0; // of the compiled program, kept well inside its 500
    for (int i = 0; i < count && bytes < 300; ++i) {
        std::string line = random.pick(commands);
        // The long file name makes a line of 16 + 174 + 8 = 198 bytes, exactly longest_line.
        if (random.chance(15))
            line = "Series " + c.series[random.below(static_cast<std::uint32_t>(c.series.size()))].name;
        else if (random.chance(5))
            line = "Generate_Bitmap " + std::string(174, 'n') + ".bmp,1,2";
        bytes += line.size() + 10;
        lines += line + "\n";
    }
    return lines;
}

std::string data(const Chart& c)
{
    std::string lines = "[Data]\n";
    for (std::size_t r = 0; r < c.labels.size(); ++r)
        lines += data_line(c, static_cast<int>(r));
    return lines;
}

struct Placement {
    const char* opening;     // before everything
    Letters titles;          // read where the titles are
    const char* after_title; // after the titles
    Letters rest;            // the names, labels and error message
    const char* closing;     // after everything
};

Placement placement(ScriptLanguage language)
{
    constexpr const char* hebrew = "Language = Hebrew\n";
    switch (language) {
    case ScriptLanguage::english:
        return {"", Letters::latin, "", Letters::latin, ""};
    case ScriptLanguage::hebrew_first:
        return {hebrew, Letters::dos_hebrew, "", Letters::dos_hebrew, ""};
    case ScriptLanguage::hebrew_between:
        return {"", Letters::cp1255, hebrew, Letters::dos_hebrew, ""};
    // The closing text follows the data and perhaps a batch section, so it has to open
    // [Declarations] again before its Language line.
    case ScriptLanguage::hebrew_last:
        return {"", Letters::cp1255, "", Letters::cp1255, "[Declarations]\nLanguage = Hebrew\n"};
    }
    return {};
}

} // namespace

std::string generated_script(std::uint32_t seed, ScriptLanguage language)
{
    Random random(seed);
    const Placement where = placement(language);
    // Names and labels are both written after the point where after_title may switch the language,
    // so both take the letters of the rest.
    const Chart c = chart(random, where.rest, where.rest);
    std::string script = "Rem made from a seed\n[Declarations]\n";
    // The opening must come before the first title, because the Language line affects only the
    // code page texts read after it.
    script += where.opening;
    script += titles(random, where.titles);
    script += where.after_title;
    script += settings(random);
    script += axis(random, c);
    script += error_message(random, where.rest);
    if (c.names_given)
        script += names_line(random, c);
    script += default_series(random, c);
    script += data(c);
    script += batch(random, c);
    script += where.closing;
    return script;
}
