// The chart types' resources stand row by row beside the chart-type table,
// held so at compile time: a row missing, or out of step, never builds.
#include "resources/chart_type_resources.h"

#include <iterator>

namespace {

constexpr bool a_row_for_every_chart_type()
{
    if (std::size(chart_type_resources) != chart_type_count)
        return false;
    for (std::size_t i = 0; i < chart_type_count; ++i)
        if (chart_type_resources[i].chart_type != chart_types[i].number)
            return false;
    return true;
}
static_assert(a_row_for_every_chart_type());

} // namespace
