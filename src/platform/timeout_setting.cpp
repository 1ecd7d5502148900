/*
 * Reads each wait from the environment at every call, with a default to fall back on.
 */
#include "platform/timeout_setting.h"

#include <cstdlib>

namespace {

int seconds_setting(const char* variable, int default_seconds)
{
    const char* setting = std::getenv(variable);
    if (setting == nullptr || *setting == '\0')
        return default_seconds;
    char* end = nullptr;
    const long seconds = std::strtol(setting, &end, 10);
    // "5s" leaves end at the s, and an overflowing number becomes LONG_MAX or LONG_MIN; both give
    // the default.
    if (*end != '\0' || seconds < 1 || seconds > 3600)
        return default_seconds;
    return int(seconds);
}

} // namespace

int display_timeout_seconds()
{
    return seconds_setting("ORVILO_DISPLAY_TIMEOUT", 10);
}

int print_timeout_seconds()
{
    return seconds_setting("ORVILO_PRINT_TIMEOUT", 30);
}
