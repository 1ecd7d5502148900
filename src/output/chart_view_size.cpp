#include "output/chart_view_size.h"

#include <atomic>

namespace {
// One for the process: there is one window layer to install it, and the
// outputs that ask are owned by callers it does not know. Atomic, so an
// export on another thread reads either source whole.
std::atomic<ViewSizeSource> installed_source{nullptr};
} // namespace

void set_chart_view_size_source(ViewSizeSource source)
{
    installed_source.store(source);
}

ViewSize chart_view_size()
{
    const ViewSizeSource source = installed_source.load();
    return source ? source() : hidden_view_size;
}
