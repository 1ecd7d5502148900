// The JPEG export's fatal error: a message box with a display, standard
// error without one, so an unattended run never waits for a person.
#include <gtest/gtest.h>
#include <string>

#include "output/jpeg/fatal_error_report.h"
#include "shell/dialogs/fatal_error_box.h"
#include "shell/shell_fixture.h"

TEST(fatal_error_box, a_box_only_where_someone_can_answer_it)
{
    EXPECT_NE(fatal_error_display_for(true), nullptr);
    EXPECT_EQ(fatal_error_display_for(false), nullptr);
}

TEST(fatal_error_box, the_window_without_a_display_hands_its_outputs_standard_error)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start(QString()));
    const FatalErrorDisplay handed = window_fatal_error_display();
    EXPECT_EQ(handed, nullptr);
    testing::internal::CaptureStderr();
    report_jpeg_fatal_error(handed, "Bogus marker length");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "JPEG Fatal Error: Bogus marker length\n");
}
