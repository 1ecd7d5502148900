// The languages a chart can be in. A script's Language line chooses one
// (run_settings.h); the language decides the code page of the chart's
// texts, the direction the window, its dialogs and the legends read in,
// which set of menus, dialogs and strings the window is built from, and the
// faces a script that names none is drawn in. Everything that differs
// between the languages is a field of the language's profile below, so a
// further language is one more row (and its resources), not a new test in
// every file that asks.
#pragma once

#include <cstdint>
#include <span>

enum class Language : std::int32_t { english, hebrew };

// The single-byte code page the chart's texts are held in.
enum class CodePage { windows_1252, windows_1255 };

struct LanguageProfile {
    Language language;
    const char* script_word;      // its word on a script's Language line
    std::int32_t script_switch;   // what the run settings keep for it, and --check reports
    CodePage code_page;           // of every text in the chart, once read
    const char* code_page_name;   // as --check names the encoding of a code-page script
    bool right_to_left;           // the window, its dialogs and the legends read from the right
    bool dos_visual_text;         // a code-page script's texts may be in the DOS code page, in visual order
    int resource_set;             // which menus, toolbar, dialogs and strings the window uses (resources/)
    const char* default_faces[4]; // main title, sub title, legend, graph: for a face the script leaves out
    const char* qt_translation;   // Qt's own texts in the language; empty: Qt's English stands
};

inline constexpr LanguageProfile language_profiles[] = {
    {Language::english,
     "English",
     0,
     CodePage::windows_1252,
     "cp1252",
     false,
     false,
     0,
     {"Times New Roman", "Courier New", "Arial", "Arial"},
     ""},
    {Language::hebrew,
     "Hebrew",
     1,
     CodePage::windows_1255,
     "cp1255",
     true,
     true,
     1,
     {"Narkisim", "David Transparent", "Miriam", "Courier New"},
     "qtbase_he"},
};

constexpr const LanguageProfile& language_profile(Language language)
{
    for (const LanguageProfile& profile : language_profiles) {
        if (profile.language == language)
            return profile;
    }
    return language_profiles[0];
}

// The language the run settings' switch stands for; an unknown one reads as
// the first, English.
constexpr Language language_of_switch(std::int32_t script_switch)
{
    for (const LanguageProfile& profile : language_profiles) {
        if (profile.script_switch == script_switch)
            return profile.language;
    }
    return language_profiles[0].language;
}

// Whether the language's texts are in Windows-1255, the form the code-page
// helpers (script/codepage.h) and the surface's decoding are asked in.
constexpr bool uses_windows_1255(Language language)
{
    return language_profile(language).code_page == CodePage::windows_1255;
}

constexpr bool reads_right_to_left(Language language)
{
    return language_profile(language).right_to_left;
}
