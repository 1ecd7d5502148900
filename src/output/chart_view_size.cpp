#include "output/chart_view_size.h"

namespace {
ViewSizeSource installed_source = nullptr;
}

void set_chart_view_size_source(ViewSizeSource source)
{
    installed_source = source;
}

ViewSize chart_view_size()
{
    return installed_source ? installed_source() : hidden_view_size;
}
