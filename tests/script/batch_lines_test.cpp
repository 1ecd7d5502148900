// The [Batch] lines written back from the compiled program, each compiling
// back to the very command it was written from.
#include <gtest/gtest.h>

#include <string>

#include "script/batch_decoder.h"
#include "script/batch_format.h"
#include "script/batch_lines.h"
#include "script/script_file.h"

namespace {

struct BatchLineCase {
    BatchCommand command;
    std::string line;
};

const std::string long_name = std::string(174, 'n') + ".bmp";

const BatchLineCase batch_line_cases[] = {
    {{batch_bar, "", 0, 0}, "Bar"},
    {{batch_bar3d, "", 0, 0}, "Bar3D"},
    {{batch_pie, "", 0, 0}, "Pie"},
    {{batch_pie3d, "", 0, 0}, "Pie3D"},
    {{batch_line, "", 0, 0}, "Line"},
    {{batch_series, "North East", 0, 0}, "Series\tNorth East"},
    {{batch_print, "", 0, 0}, "Print"},
    {{batch_exit, "", 0, 0}, "Exit"},
    {{batch_copy, "", 0, 0}, "Copy"},
    {{batch_copy, "", 320, 0}, "Copy\t320"},
    {{batch_copy, "", 320, 200}, "Copy\t320, 200"},
    // A height with a width of 0 (the view's width) is kept, not dropped.
    {{batch_copy, "", 0, 50}, "Copy\t0, 50"},
    {{batch_copy, "", -5, 0}, "Copy\t-5"},
    {{batch_generate_bitmap, "a.bmp", 400, 300}, "Generate_Bitmap\t\"a.bmp\", 400, 300"},
    {{batch_generate_bitmap, "a.bmp", 400, -3}, "Generate_Bitmap\t\"a.bmp\", 400, -3"},
    {{batch_generate_bitmap, "a.bmp", 400, 0}, "Generate_Bitmap\t\"a.bmp\", 400"},
    {{batch_generate_jpeg, "orv_graph.bmp", 0, 0}, "Generate_Jpeg\t\"orv_graph.bmp\""},
    {{batch_generate_jpeg, "b.jpg", 0, 7}, "Generate_Jpeg\t\"b.jpg\", 0, 7"},
    // The quotes and blanks would push the line past what the reader takes whole.
    {{batch_generate_bitmap, long_name, 1, 2}, "Generate_Bitmap\t" + long_name + ",1,2"},
};

TEST(batch_lines, each_command_in_its_written_form)
{
    for (const BatchLineCase& c : batch_line_cases)
        EXPECT_EQ(batch_line_text(c.command), c.line);
}

TEST(batch_lines, each_line_compiles_back_to_its_command)
{
    for (const BatchLineCase& c : batch_line_cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(read_script_text("[Data]\r\na = 1\r\n[Batch]\r\n" + c.line + "\r\n").code, 0);
        const DecodedBatch batch = decode_chart_batch(graph);
        ASSERT_EQ(batch.commands.size(), 1u);
        EXPECT_EQ(batch.commands[0], c.command);
    }
}

} // namespace
