#include "cli/run_program.h"

#include "cli/guarded_run.h"

// A plain run is a guarded one with nothing changed in its setting; the
// time allowed is far above any run of the suite, so only a real hang ends it.
ProgramRun run_program(const std::vector<std::string>& arguments, const std::string& directory)
{
    RunPlace place;
    place.directory = directory;
    place.seconds = 600;
    GuardedRun run = guarded_run(arguments, {}, place);
    return {run.exit_code, std::move(run.out), std::move(run.err)};
}
