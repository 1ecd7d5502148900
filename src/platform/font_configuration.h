// A fontconfig configuration of the program's own for the commands that
// draw a chart without a window (--export).
//
// It names the system's and the user's font folders and fontconfig's cache
// folders, and none of the rule files of /etc/fonts/conf.d or the user's own
// fonts.conf: the start no longer parses some fifty rule files, about 4 ms
// of every export. The rules only matter for a face that is not installed
// under its own name: they pick a stand-in (Tahoma or Helvetica drawn in
// some other sans face). So the configuration is taken only for a chart all
// of whose faces are installed, or stand in our own substitution table
// (face_matching.h): for those the rules decide nothing and the files are
// the ones the window and its batch outputs make. Any other chart, and the
// window, which may open any script later, keep the system's configuration.
#pragma once

#include <span>
#include <string_view>

// Call before the application object exists. True when the program's
// configuration became fontconfig's current one.
bool use_program_font_configuration_for(std::span<const std::string_view> faces);
