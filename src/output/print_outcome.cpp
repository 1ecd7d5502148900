/*
 * Keeps one listener for the whole process, which one function swaps and the other calls; while it
 * is empty, results are dropped.
 */
#include "output/print_outcome.h"

#include <utility>

namespace {

DirectPrintListener& listener()
{
    static DirectPrintListener current;
    return current;
}

} // namespace

DirectPrintListener set_direct_print_listener(DirectPrintListener replacement)
{
    return std::exchange(listener(), std::move(replacement));
}

void report_direct_print(const OutputResult& result)
{
    if (listener())
        listener()(result);
}
