// Orvilo's entry point: command-line options, then the program proper.
#include <cstdio>
#include <cstring>

#include "model/reset_model.h"

int main(int argc, char** argv)
{
    reset_model();
    set_program_defaults();
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("Orvilo 3.1");
        return 0;
    }
    return 0;
}
