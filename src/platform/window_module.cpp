#include "platform/window_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <vector>

#include "script/report_line.h"

namespace {

namespace fs = std::filesystem;

// Installed, the module sits in the program's own library folder; in a
// build tree, beside the executable.
std::vector<fs::path> module_candidates()
{
    std::error_code error;
    const fs::path program_folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error)
        return {};
    return {program_folder / ORV_WINDOW_MODULE_DIR / window_module_file_name,
            program_folder / window_module_file_name};
}

void* open_module(std::string& problem)
{
    const std::vector<fs::path> candidates = module_candidates();
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (!fs::exists(candidate, error))
            continue;
        // Bound now, so a broken installation says so here and not halfway
        // through a run; local, so the layers it holds stay its own.
        if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
        problem = dlerror();
        return nullptr;
    }
    problem = std::string(window_module_file_name) + " is not installed beside the program";
    if (!candidates.empty())
        problem += " (looked in " + candidates.front().parent_path().lexically_normal().string() + ")";
    return nullptr;
}

} // namespace

int run_window_module(const std::string& command_line_path)
{
    std::string problem;
    void* module = open_module(problem);
    auto entry =
        module ? reinterpret_cast<WindowModuleEntry>(dlsym(module, window_module_entry_name)) : nullptr;
    if (module && !entry)
        problem = dlerror();
    if (!entry) {
        print_report_line("orvilo: cannot open the chart window: " + problem);
        return 1;
    }
    // The module stays loaded until the program ends: Qt's objects it made
    // may be torn down as late as the program's own exit.
    return entry(command_line_path.c_str());
}
