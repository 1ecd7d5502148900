// The languages' profiles: each language has its one row, and what the run
// settings keep for a script's Language line leads back to it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/language.h"
#include "model/run_settings.h"

TEST(language_profiles, each_language_has_one_row_that_its_switch_leads_back_to)
{
    std::set<Language> languages;
    std::set<std::int32_t> switches;
    std::set<std::string> words;
    for (const LanguageProfile& profile : language_profiles) {
        SCOPED_TRACE(profile.script_word);
        EXPECT_TRUE(languages.insert(profile.language).second);
        EXPECT_TRUE(switches.insert(profile.script_switch).second);
        EXPECT_TRUE(words.insert(profile.script_word).second);
        EXPECT_EQ(&language_profile(profile.language), &profile);
        EXPECT_EQ(language_of_switch(profile.script_switch), profile.language);
        RunSettings settings;
        settings.hebrew = profile.script_switch;
        EXPECT_EQ(settings.language(), profile.language);
    }
}

TEST(language_profiles, a_run_starts_in_english_and_an_unknown_switch_reads_as_it)
{
    EXPECT_EQ(RunSettings{}.language(), Language::english);
    EXPECT_EQ(language_of_switch(7), Language::english);
}
