// The one QApplication of a test program that builds widgets, on the
// offscreen platform, with the settings store pointed at a temporary folder
// so that no test ever reads or writes the user's own settings.
//
// Every test program linking this helper gets it made before its first test.
// Code that runs earlier than that (a fixture member built before the test
// body, say) calls ensure_test_application itself; the first call makes it.
#pragma once

void ensure_test_application();
