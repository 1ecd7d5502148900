// One [Declarations] line: the key picks its rule from the table, the rule's
// kind says how the value is read and stored.
#include "model/graph.h"
#include "script/declaration_table.h"
#include "script/error_table.h"
#include "script/number_scan.h"
#include "script/script_reading.h"
#include "script/script_words.h"
#include "script/value_cleanup.h"

namespace {

// An empty value is refused before anything is stored, so the chart keeps the text it had.
int store_chart_text(ScriptReading& reading, const DeclarationRule& rule, char* value)
{
    if (value[0] == '\0')
        return rule.empty_error;
    // Works on the value in place, so it has to come before the copy into the chart.
    hebrew_visual_fix(value, reading.reads_dos_hebrew());
    copy_text(rule.text(reading.chart), rule.text_size, value);
    return 0;
}

// Follows store_chart_text but without the Hebrew fix, so the value is only read, not changed.
int store_face_name(ScriptReading& reading, const DeclarationRule& rule, const char* value)
{
    if (value[0] == '\0')
        return rule.empty_error;
    copy_text(rule.text(reading.chart), rule.text_size, value);
    return 0;
}

// The first listed word that matches, in any case, supplies the number to store; the setting may
// lie in the chart or in the run's settings. A word not in the list changes nothing and gives
// other_error.
int store_value_word(ScriptReading& reading, const DeclarationRule& rule, const char* value)
{
    if (value[0] == '\0')
        return rule.empty_error;
    for (const ValueWord& word : rule.words)
        if (equals_ignoring_case(value, word.word)) {
            *rule.setting(reading.chart, reading.settings) = word.value;
            return 0;
        }
    return rule.other_error;
}

int store_number(ScriptReading& reading, const DeclarationRule& rule, const char* value)
{
    double number = 0;
    if (!scan_number(value, &number))
        return rule.empty_error;
    *rule.number(reading.chart) = number;
    // Reached only after a number was read, so the setting turns 1 together with the stored value
    // and stays as it was on a bad one.
    if (rule.setting != nullptr)
        *rule.setting(reading.chart, reading.settings) = 1;
    return 0;
}

// Both ends of the range are accepted: 1 and 20 are stored, 0 and 21 give other_error. A value
// that does not scan as an integer gives empty_error instead.
int store_values_in_view(ScriptReading& reading, const DeclarationRule& rule, const char* value)
{
    constexpr std::int32_t fewest = 1;
    constexpr std::int32_t most = 20;
    std::int32_t count = 0;
    if (!scan_integer(value, &count))
        return rule.empty_error;
    if (count < fewest || count > most)
        return rule.other_error;
    *rule.setting(reading.chart, reading.settings) = count;
    return 0;
}

// Has no failing case: an empty value is stored too and still marks the series as given.
int store_default_series(ScriptReading& reading, char* value)
{
    hebrew_visual_fix(value, reading.reads_dos_hebrew());
    copy_text(reading.chart.default_series, title_size, value);
    reading.chart.default_series_given = 1;
    return 0;
}

// Unlike the other texts, an empty value also clears the message stored before, and then reports
// the error.
int store_error_message(ScriptReading& reading, const DeclarationRule& rule, char* value)
{
    CGraph& chart = reading.chart;
    if (value[0] == '\0') {
        chart.error_message[0] = '\0';
        return rule.empty_error;
    }
    hebrew_visual_fix(value, reading.reads_dos_hebrew());
    bar_to_newline(value);
    copy_text(chart.error_message, title_size, value);
    return 0;
}

// All names are counted, but only six fit the table; the count then cannot
// agree with the data and finishing reports it.
int store_series_names(ScriptReading& reading, const DeclarationRule& rule, char* value)
{
    CGraph& chart = reading.chart;
    chart.series_names_given = 1;
    int count = 0;
    char* cursor = value;
    while (char* piece = next_comma_piece(&cursor)) {
        char* name = strip_token(piece);
        hebrew_visual_fix(name, reading.reads_dos_hebrew());
        if (count < max_series)
            copy_text(chart.series_names[count], name_size, name);
        ++count;
    }
    // With eight names the first six are stored and the count is 8.
    chart.series_names_count = count;
    return count == 0 ? rule.empty_error : 0;
}

} // namespace

// Key and value are expected stripped; the value may be changed in place by the store function it
// is handed to.
int read_declaration(ScriptReading& reading, char* key, char* value)
{
    const DeclarationRule* rule = find_declaration_rule(key);
    if (rule == nullptr)
        return error_syntax;
    switch (rule->kind) {
    case DeclarationKind::chart_text:
        return store_chart_text(reading, *rule, value);
    case DeclarationKind::face_name:
        return store_face_name(reading, *rule, value);
    case DeclarationKind::value_word:
        return store_value_word(reading, *rule, value);
    case DeclarationKind::number:
        return store_number(reading, *rule, value);
    case DeclarationKind::values_in_view:
        return store_values_in_view(reading, *rule, value);
    case DeclarationKind::default_series:
        return store_default_series(reading, value);
    case DeclarationKind::error_message:
        return store_error_message(reading, *rule, value);
    case DeclarationKind::series_names:
        return store_series_names(reading, *rule, value);
    }
    // Each case returns, so only a kind without a case gets here.
    return error_syntax;
}
