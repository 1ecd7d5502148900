// The accelerator table, one for both languages. The keys carry the English
// command ids, which are live in either language.
#include "platform/command_ids.h"
#include "resources/chart_type_resources.h"
#include "resources/find_by_id.h"
#include "resources/resources.h"

namespace {

// The chart types' keys first, from the chart-type table.
constexpr auto main_keys =
    joined(chart_type_entries<Accelerator>([](const ChartTypeRow& row, const ChartTypeResources& shown) {
               return Accelerator{shown.key, row.english_command};
           }),
           std::to_array<Accelerator>({
               {"Left", cmd_scroll_left},
               {"Right", cmd_scroll_right},
               {"Home", cmd_scroll_home},
               {"End", cmd_scroll_end},
               {"Ctrl+C", cmd_edit_copy},
               {"Ctrl+Ins", cmd_edit_copy},
               {"Ctrl+P", cmd_print},
               {"Ctrl+N", cmd_file_new},
               {"Ctrl+O", cmd_file_open},
               {"Ctrl+S", cmd_file_save},
               {"Ctrl+V", cmd_edit_paste},
               {"Shift+Ins", cmd_edit_paste},
               {"Ctrl+X", cmd_edit_cut},
               {"Shift+Del", cmd_edit_cut},
               {"Ctrl+Z", cmd_edit_undo},
               {"Alt+Backspace", cmd_edit_undo},
               {"F6", cmd_next_pane},
               {"Shift+F6", cmd_prev_pane},
           }));

constexpr AcceleratorTable tables[] = {
    {accelerators_main, main_keys},
};

} // namespace

const AcceleratorTable* find_accelerators(int id)
{
    return find_by_id(tables, id);
}
