// Whether a clipboard manager runs on the X display: a program that owns
// the CLIPBOARD_MANAGER selection and saves the clipboard of a program that
// ends. Qt's X11 clipboard hands its data to one by itself as the
// application object goes; without one the data would go with the program.
#pragma once

// False when the application is not on X11 or nobody owns the selection.
bool clipboard_manager_running();
