#include "output/jpeg/jpeg_error_trap.h"

namespace {

// The return point is a setjmp buffer in the function that made the object;
// between the two lie only the library's C frames.
[[noreturn]] void keep_text_and_leave(j_common_ptr object)
{
    auto* trap = reinterpret_cast<JpegErrorTrap*>(object->err);
    (*object->err->format_message)(object, trap->text);
    std::longjmp(trap->return_point, 1);
}

} // namespace

jpeg_error_mgr* install_error_trap(JpegErrorTrap* trap)
{
    jpeg_error_mgr* manager = jpeg_std_error(&trap->library_side);
    manager->error_exit = keep_text_and_leave;
    return manager;
}
