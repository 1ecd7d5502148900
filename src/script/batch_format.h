// The compiled batch program: commands one after another with no padding,
// each an opcode byte and its operands. Integers are 32-bit signed,
// little-endian, at whatever offset they fall; names are zero-terminated.
#pragma once

#include <cstdint>

#include "model/chart_types.h"

// The commands that choose a chart type have the opcodes of the chart-type
// table, 0x65 to 0x69; the names below are for the places that mean one.
enum BatchOpcode : std::uint8_t {
    batch_bar = chart_type_row(chart_bar).batch_opcode,
    batch_bar3d = chart_type_row(chart_bar3d).batch_opcode,
    batch_pie = chart_type_row(chart_pie).batch_opcode,
    batch_pie3d = chart_type_row(chart_pie3d).batch_opcode,
    batch_line = chart_type_row(chart_line).batch_opcode,
    batch_series = 0x6A, // name
    batch_print = 0x70,
    batch_copy = 0x71,            // width, height
    batch_generate_bitmap = 0x72, // name, width, height
    batch_generate_jpeg = 0x73,   // name, width, height
    batch_exit = 0xC7,
};

// The file name the two Generate commands use when the line names none.
constexpr const char* batch_default_file_name = "orv_graph.bmp";

// Little-endian int32 at any offset.
inline void store_int32(std::uint8_t* at, std::int32_t value)
{
    auto u = static_cast<std::uint32_t>(value);
    at[0] = static_cast<std::uint8_t>(u);
    at[1] = static_cast<std::uint8_t>(u >> 8);
    at[2] = static_cast<std::uint8_t>(u >> 16);
    at[3] = static_cast<std::uint8_t>(u >> 24);
}

inline std::int32_t load_int32(const std::uint8_t* at)
{
    std::uint32_t u = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
                      (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    return static_cast<std::int32_t>(u);
}
