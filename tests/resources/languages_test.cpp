// Each language's profile leads to a resource set of its own direction, with
// the menus, toolbar and settings sheet the window is built from.
#include <gtest/gtest.h>

#include "model/language.h"
#include "resources/resources.h"

TEST(language_resources, each_language_finds_its_menus_toolbar_and_sheet_read_in_its_direction)
{
    for (const LanguageProfile& profile : language_profiles) {
        SCOPED_TRACE(profile.script_word);
        const LanguageResources& resources = language_resources(profile.language);
        EXPECT_EQ(resources.right_to_left, profile.right_to_left);
        EXPECT_NE(find_menu(resources.menu_bar), nullptr);
        EXPECT_NE(find_menu(resources.popup_menu), nullptr);
        EXPECT_NE(find_toolbar(resources.toolbar), nullptr);
        for (int page : settings_sheet_texts(profile.language).pages)
            EXPECT_NE(find_dialog(page), nullptr) << page;
        EXPECT_EQ(save_as_filters(profile.language).size(), save_as_filters(Language::english).size());
    }
}
