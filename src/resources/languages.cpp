// Which resources and ids each language uses.
#include "model/chart_types.h"
#include "platform/command_ids.h"
#include "resources/resources.h"

namespace {

// Values go to fields by position, so their order must follow LanguageResources. The member
// pointer names a column of ChartTypeRow, which lets a caller read this language's id from any
// row.
constexpr LanguageResources english_resources = {
    menu_english,    popup_english,    toolbar_english,
    "Main Bar",      "&Series",        &ChartTypeRow::english_command,
    cmd_scroll_left, cmd_scroll_right, cmd_print_item,
    cmd_file_close,  cmd_about,        false,
};

constexpr LanguageResources hebrew_resources = {
    menu_hebrew,
    popup_hebrew,
    toolbar_hebrew,
    "לוח שליטה",
    "&סידרה",
    &ChartTypeRow::hebrew_command,
    cmd_heb_scroll_left,
    cmd_heb_scroll_right,
    cmd_heb_print,
    cmd_heb_close,
    cmd_heb_about,
    true,
};

} // namespace

const LanguageResources& language_resources(Language language)
{
    // resource_set is the index, 0 for English and 1 for Hebrew; file_message_texts relies on the
    // same order.
    const LanguageResources* const sets[] = {&english_resources, &hebrew_resources};
    return *sets[language_profile(language).resource_set];
}
