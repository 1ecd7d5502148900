// The program's own font configuration, taken in a process of its own (a
// death test's), since fontconfig's configuration is the whole process's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "model/graph.h"
#include "platform/font_configuration.h"
#include "support/scratch_dir.h"

namespace {

// What a pattern of the name becomes in config (null: the current one):
// the family and whether it is drawn anti-aliased, which Qt takes to be so
// unless the match says otherwise.
struct Matched {
    std::string family;
    bool antialias = true;
};

Matched match(FcConfig* config, const char* name)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    Matched matched;
    FcChar8* family = nullptr;
    FcBool antialias = FcTrue;
    if (found && FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch)
        matched.family = reinterpret_cast<const char*>(family);
    if (found && FcPatternGetBool(found, FC_ANTIALIAS, 0, &antialias) == FcResultMatch)
        matched.antialias = antialias != FcFalse;
    if (found)
        FcPatternDestroy(found);
    FcPatternDestroy(pattern);
    return matched;
}

constexpr const char* generic_names[] = {"Sans Serif", "sans-serif", "serif", "monospace"};

// A desktop's own settings: no anti-aliasing, and every generic name in a
// serif face.
constexpr char users_own_settings[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match>
  <match><edit name="family" mode="prepend" binding="strong"><string>DejaVu Serif</string></edit></match>
</fontconfig>
)";

// In the death test's process: 0 when the program's configuration was
// taken and each generic name matches the family of systems, anti-aliased.
int generic_names_under_program_configuration(const std::vector<std::string>& systems)
{
    const std::string_view faces[] = {"Arial", "Liberation Serif", ""};
    if (!use_program_font_configuration_for(faces))
        return 2;
    for (std::size_t i = 0; i < std::size(generic_names); ++i) {
        const Matched matched = match(nullptr, generic_names[i]);
        if (matched.family != systems[i] || !matched.antialias)
            return 3 + int(i);
    }
    return 0;
}

// 0 when a face that is not installed leaves the system's configuration current.
int taken_with_a_face_not_installed()
{
    FcConfig* before = FcConfigGetCurrent();
    const std::string_view faces[] = {"Arial", "No Such Face Anywhere"};
    return !use_program_font_configuration_for(faces) && FcConfigGetCurrent() == before ? 0 : 1;
}

// The window's menus and dialogs ask for Qt's "Sans Serif": without the
// rules for the generic names it matched whatever face came first, often a
// serif one. The user's own settings reach nothing.
TEST(program_font_configuration,
     generic_names_match_as_the_systems_rules_have_them_and_no_users_settings_reach)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScratchDir home;
    std::filesystem::create_directories(home.path() / "fontconfig");
    std::ofstream(home.path() / "fontconfig" / "fonts.conf") << users_own_settings;
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1), 0);

    std::vector<std::string> systems;
    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    ASSERT_FALSE(match(system, "sans-serif").antialias) << "the desktop's settings were not read";
    FcConfigDestroy(system);
    ::unsetenv("XDG_CONFIG_HOME");
    system = FcInitLoadConfigAndFonts();
    for (const char* name : generic_names)
        systems.push_back(match(system, name).family);
    FcConfigDestroy(system);
    ASSERT_NE(systems.front(), "");
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);

    EXPECT_EXIT(std::_Exit(generic_names_under_program_configuration(systems)), testing::ExitedWithCode(0),
                "");
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(program_font_configuration, is_not_taken_for_a_face_only_the_systems_rules_find)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(taken_with_a_face_not_installed()), testing::ExitedWithCode(0), "");
}

// A list's run asks of each chart whether it would take the program's
// configuration, after the run took one: asking changes nothing.
TEST(font_configuration_judge, answers_for_a_charts_faces_and_leaves_the_current_configuration)
{
    struct Case {
        const char* faces[4];
        bool suits;
    };
    const Case cases[] = {
        {{"", "", "", ""}, true},
        {{"Arial", "Times New Roman", "Liberation Serif", "Courier New"}, true},
        {{"Arial", "No Such Face Anywhere", "", ""}, false},
        {{"", "", "", "Tahoma Nowhere"}, false},
    };
    FcConfig* before = FcConfigGetCurrent();
    FontConfigurationJudge judge;
    for (int round = 0; round < 2; ++round) { // the second time from what it kept
        for (const Case& c : cases) {
            auto chart = std::make_unique<CGraph>();
            std::strcpy(chart->main_title_font, c.faces[0]);
            std::strcpy(chart->sub_title_font, c.faces[1]);
            std::strcpy(chart->legend_font, c.faces[2]);
            std::strcpy(chart->graph_font, c.faces[3]);
            EXPECT_EQ(judge.program_configuration_suits(*chart), c.suits) << c.faces[0] << " " << c.faces[1];
        }
    }
    EXPECT_EQ(FcConfigGetCurrent(), before);
}

} // namespace
