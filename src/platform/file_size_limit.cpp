/*
 * Ignores SIGXFSZ for the whole process; programs it executes inherit this.
 */
#include "platform/file_size_limit.h"

#include <csignal>

void let_writes_past_the_size_limit_fail()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
