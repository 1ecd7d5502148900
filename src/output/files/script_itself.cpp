#include "output/files/script_itself.h"

#include <sys/stat.h>

#include "output/files/atomic_file.h"
#include "output/output_problem.h"

bool is_the_script_itself(const char* file_name, const char* script_path)
{
    // "> s.orv" truncates the script before it is read, but ">> s.orv" would
    // append an image to it.
    if (file_name == standard_output_target)
        file_name = "/dev/stdout";
    struct stat output {};
    struct stat script {};
    if (file_name == nullptr || script_path == nullptr || ::stat(file_name, &output) != 0 ||
        ::stat(script_path, &script) != 0)
        return false;
    return output.st_dev == script.st_dev && output.st_ino == script.st_ino;
}

OutputResult refused_as_the_script(int code, const char* file_name)
{
    return output_not_made(code, cannot_write(file_name, "it is the script the chart is drawn from"));
}
