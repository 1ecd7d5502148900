/*
 * Copies a chart aside whole and puts it back, except for the failed read's message.
 */
#include "model/model_state.h"

#include <cstring>

void save_model_state(ModelState& state, const CGraph& chart)
{
    state.chart = chart;
}

void restore_model_state_after_failed_read(const ModelState& before, CGraph& chart)
{
    // The assignment below overwrites the whole chart, message included.
    char failed_message[title_size];
    std::memcpy(failed_message, chart.error_message, sizeof failed_message);
    chart = before.chart;
    std::memcpy(chart.error_message, failed_message, sizeof failed_message);
}
