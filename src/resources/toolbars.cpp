// The toolbars: English 128 and Hebrew 141, buttons left to right. The
// Hebrew bar is the English one mirrored, with the Hebrew ids and its own
// Exit button.
#include "platform/command_ids.h"
#include "resources/find_by_id.h"
#include "resources/resources.h"

namespace {

constexpr int button_width = 43;
constexpr int button_height = 38;
constexpr ToolbarButton separator = {0, nullptr};

constexpr ToolbarButton english_buttons[] = {
    {cmd_graph_bar, "bar"},
    {cmd_graph_pie, "pie"},
    {cmd_graph_bar3d, "bar3d"},
    {cmd_graph_pie3d, "pie3d"},
    {cmd_graph_line, "line"},
    separator,
    {cmd_scroll_left, "scroll_left"},
    {cmd_scroll_right, "scroll_right"},
    separator,
    {cmd_print_item, "print"},
    {cmd_app_exit, "exit"},
};

constexpr ToolbarButton hebrew_buttons[] = {
    {cmd_heb_exit, "exit"},
    {cmd_heb_print, "print"},
    separator,
    {cmd_heb_scroll_left, "scroll_left"},
    {cmd_heb_scroll_right, "scroll_right"},
    separator,
    {cmd_heb_graph_line, "line"},
    {cmd_heb_graph_pie3d, "pie3d"},
    {cmd_heb_graph_bar3d, "bar3d"},
    {cmd_heb_graph_pie, "pie"},
    {cmd_heb_graph_bar, "bar"},
};

constexpr ToolbarResource toolbars[] = {
    {toolbar_english, "Main Bar", button_width, button_height, false, english_buttons},
    {toolbar_hebrew, "לוח שליטה", button_width, button_height, true, hebrew_buttons},
};

} // namespace

const ToolbarResource* find_toolbar(int id)
{
    return find_by_id(toolbars, id);
}
