// The one QApplication of the resources tests.
#pragma once

void ensure_widgets_application();
