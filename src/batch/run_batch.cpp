// The batch runner is not part of this build yet: until it is, a script's
// [Batch] section is compiled and checked when the script is read, and then
// nothing runs, so the chart simply shows as loaded. The runner replaces this
// one function.
#include "batch/run_batch.h"

int run_batch(MainFrameServices&)
{
    return 0;
}
