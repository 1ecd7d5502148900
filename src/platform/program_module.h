// The modules the window loads only when a command needs them (the printing
// module, shell/printing/printing_module.h) are the program's own: they sit
// beside liborvilo.so, in the program's library folder when installed and
// at the top of a build tree, and are found there by the library's own
// place, never by the loader's search, so the test programs and the
// program alike load the module of their own tree.
#pragma once

#include <filesystem>
#include <string>

// The folder liborvilo.so was loaded from; empty when it cannot be told.
std::filesystem::path program_library_folder();

// The function called entry_name in the module file_name of the program's
// library folder, loaded now; null when there is no such module or it
// cannot be loaded or has no such function, and then problem says why in
// words that name the module. A module once loaded stays loaded until the
// program ends: what it made may be torn down as late as the program's exit.
void* load_program_module_entry(const std::string& file_name, const char* entry_name, std::string& problem);
