// The JPEG library's version as the running program reads it, and which
// versions the multi-threaded compression accepts.
#include "output/jpeg/jpeg_library_version.h"

#include "output/jpeg/jpeg_internals.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

// Major, minor and patch are packed as thousands: 2.1.5 gives 2 x 1000000 + 1 x 1000 + 5 =
// 2001005. A patch of 5000 would spill into the minor number, so it gives no version. The s suffix
// keeps the zero bytes inside the first text.
TEST(jpeg_library_version, is_read_from_the_text_the_library_holds)
{
    const struct {
        std::string bytes;
        std::optional<long> version;
    } cases[] = {
        {"\x7f"
         "ELF\0\0junk libjpeg-turbo version 2.1.5 (build 20230203)\0more"s,
         2001005},
        {"libjpeg-turbo version 3.0.12"s, 3000012},
        {"libjpeg-turbo version 2.1"s, std::nullopt},
        {"libjpeg-turbo version 2.x.5"s, std::nullopt},
        {"libjpeg-turbo version 2.1.5000"s, std::nullopt},
        {"Independent JPEG Group's library, version 9e"s, std::nullopt},
        {""s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jpeg_version_named_in(c.bytes), c.version) << c.bytes;
}

TEST(jpeg_library_version, the_running_library_is_the_one_built_against)
{
    // The test runs beside the library it was built with.
    EXPECT_EQ(running_jpeg_version(), std::optional<long>(LIBJPEG_TURBO_VERSION_NUMBER));
}

// Dividing by 1000 and multiplying again drops the patch: 2001005 becomes 2001000, so 2001000 to
// 2001999 form one series. The numbers just outside it, and an unknown version, must be refused.
TEST(jpeg_library_version, only_the_build_s_series_shares_its_internals)
{
    if (!ORV_JPEG_INTERNALS_KNOWN)
        GTEST_SKIP() << "this build compresses on one thread only";
    const long built = LIBJPEG_TURBO_VERSION_NUMBER;
    const long series = built / 1000 * 1000;
    EXPECT_TRUE(jpeg_internals_match(built));
    EXPECT_TRUE(jpeg_internals_match(series + 999));
    EXPECT_FALSE(jpeg_internals_match(series + 1000));
    EXPECT_FALSE(jpeg_internals_match(series - 1));
    EXPECT_FALSE(jpeg_internals_match(std::nullopt));
}
