// A fontconfig configuration of the program's own for every chart file
// drawn without a window: the exports, and the files of a batch program.
//
// It names the system's and the user's font folders and fontconfig's cache
// folders, and none of the rule files of /etc/fonts/conf.d or the user's own
// fonts.conf: the start no longer parses some fifty rule files, about 4 ms
// of every start, and no desktop's settings (anti-aliasing or hinting
// turned off, say) reach the files. The rules only matter for a face that is
// not installed under its own name: they pick a stand-in (Tahoma or
// Helvetica drawn in some other sans face). So the configuration is taken
// only for a chart all of whose faces are installed, or stand in our own
// substitution table (face_matching.h): for those the rules decide nothing
// but how the glyphs are rasterised. Any other chart keeps the system's
// configuration.
//
// Fontconfig's configuration is the whole process's, and Qt's font database
// reads it once, so the choice is made once, before the application object
// exists, from the script the command names: an export's, or the one the
// window opens with, whose batch program writes its files before the window
// shows. The window then shows its charts in the same configuration.
#pragma once

#include <array>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

struct CGraph;
struct _FcConfig;

// Call before the application object exists. True when the program's
// configuration became fontconfig's current one.
bool use_program_font_configuration_for(std::span<const std::string_view> faces);

// The same for the faces chart names.
bool use_program_font_configuration_for_chart(const CGraph& chart);

// Whether a chart's faces would have the program's configuration taken, for
// a run that draws many charts in the configuration the first one chose: a
// chart that would choose the other is not drawn in it. Asks a configuration
// of its own and leaves the current one as it is; the answer for a set of
// faces is kept, as a list's charts mostly share theirs. Any thread.
class FontConfigurationJudge {
public:
    FontConfigurationJudge();
    ~FontConfigurationJudge();
    FontConfigurationJudge(const FontConfigurationJudge&) = delete;
    FontConfigurationJudge& operator=(const FontConfigurationJudge&) = delete;

    bool program_configuration_suits(const CGraph& chart);

private:
    using Faces = std::array<std::string, 4>;
    std::mutex mutex_;
    _FcConfig* config_ = nullptr; // none: the program's cannot be made, and suits no chart
    std::map<Faces, bool> answers_;
};
