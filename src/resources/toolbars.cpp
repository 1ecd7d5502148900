// The toolbars: English 128 and Hebrew 141, buttons left to right. The
// Hebrew bar is the English one mirrored, with the Hebrew ids and its own
// Exit button.
#include "platform/command_ids.h"
#include "resources/chart_type_resources.h"
#include "resources/find_by_id.h"
#include "resources/resources.h"

namespace {

constexpr int button_width = 43;
constexpr int button_height = 38;
constexpr ToolbarButton separator = {0, nullptr};

// The chart types' buttons come first, from the chart-type table.
constexpr auto english_buttons =
    joined(chart_type_entries<ToolbarButton>([](const ChartTypeRow& row, const ChartTypeResources& shown) {
               return ToolbarButton{row.english_command, shown.icon};
           }),
           std::to_array<ToolbarButton>({
               separator,
               {cmd_scroll_left, "scroll_left"},
               {cmd_scroll_right, "scroll_right"},
               separator,
               {cmd_print_item, "print"},
               {cmd_app_exit, "exit"},
           }));

// Mirrored: the chart types' buttons come last, the line's first of them.
constexpr auto hebrew_buttons = joined(std::to_array<ToolbarButton>({
                                           {cmd_heb_exit, "exit"},
                                           {cmd_heb_print, "print"},
                                           separator,
                                           {cmd_heb_scroll_left, "scroll_left"},
                                           {cmd_heb_scroll_right, "scroll_right"},
                                           separator,
                                       }),
                                       chart_type_entries<ToolbarButton>(
                                           [](const ChartTypeRow& row, const ChartTypeResources& shown) {
                                               return ToolbarButton{row.hebrew_command, shown.icon};
                                           },
                                           ChartTypeOrder::reversed));

constexpr ToolbarResource toolbars[] = {
    {toolbar_english, "Main Bar", button_width, button_height, false, english_buttons},
    {toolbar_hebrew, "לוח שליטה", button_width, button_height, true, hebrew_buttons},
};

} // namespace

const ToolbarResource* find_toolbar(int id)
{
    return find_by_id(toolbars, id);
}
