#include "platform/program_module.h"

#include <dlfcn.h>
#include <system_error>

namespace fs = std::filesystem;

fs::path program_library_folder()
{
    // Any function of this library tells where the loader found it.
    Dl_info library{};
    if (dladdr(reinterpret_cast<const void*>(&program_library_folder), &library) == 0 ||
        library.dli_fname == nullptr || *library.dli_fname == '\0')
        return {};
    std::error_code error;
    const fs::path file = fs::absolute(library.dli_fname, error);
    return error ? fs::path() : file.parent_path();
}

void* load_program_module_entry(const std::string& file_name, const char* entry_name, std::string& problem)
{
    const fs::path folder = program_library_folder();
    const fs::path module_file = folder / file_name;
    std::error_code error;
    if (folder.empty() || !fs::exists(module_file, error)) {
        problem = file_name + " is not installed beside the program";
        if (!folder.empty())
            problem += " (looked in " + folder.lexically_normal().string() + ")";
        return nullptr;
    }
    // Bound now, so a broken module says so here and not halfway through a
    // command; local, so the layers it holds stay its own.
    void* module = dlopen(module_file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = dlerror();
        problem = why != nullptr ? why : file_name + " cannot be loaded";
        return nullptr;
    }
    void* entry = dlsym(module, entry_name);
    if (entry == nullptr) {
        const char* why = dlerror();
        problem = why != nullptr ? why : file_name + " has no " + entry_name;
    }
    return entry;
}
