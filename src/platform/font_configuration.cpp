#include "platform/font_configuration.h"

#include <QString>
#include <fontconfig/fontconfig.h>
#include <string>

#include "model/graph.h"
#include "platform/face_matching.h"

namespace {

// The folders of the system's own fonts.conf, in its order; the caches are
// shared with every other program, so no font is scanned again. Of the
// system's rules only those that say which faces the generic names stand
// for (sans-serif and the rest): the window's menus and dialogs ask for Qt's
// "Sans Serif", which without them would match whatever face came first,
// often a serif one. A chart's faces are installed ones, so these rules
// never choose one of them.
constexpr char program_font_configuration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
  <include ignore_missing="yes">conf.d/45-generic.conf</include>
  <include ignore_missing="yes">conf.d/45-latin.conf</include>
  <include ignore_missing="yes">conf.d/49-sansserif.conf</include>
  <include ignore_missing="yes">conf.d/60-generic.conf</include>
  <include ignore_missing="yes">conf.d/60-latin.conf</include>
  <include ignore_missing="yes">conf.d/65-nonlatin.conf</include>
</fontconfig>
)";

FcConfig* make_program_configuration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    const auto* text = reinterpret_cast<const FcChar8*>(program_font_configuration);
    if (!FcConfigParseAndLoadFromMemory(config, text, FcTrue) || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool is_installed(FcConfig* config, const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = FcFontList(config, pattern, objects);
    const bool installed = found && found->nfont > 0;
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
}

// The installed face a script's face name is drawn in without any rule:
// the substitution table's, or the name itself; empty names take the
// table's fallback, which is one of the table's own faces.
bool needs_no_rules(FcConfig* config, std::string_view face)
{
    if (face.empty())
        return true;
    const QString substitute = substitute_face(face);
    const std::string family = substitute.isEmpty() ? std::string(face) : substitute.toStdString();
    return is_installed(config, family);
}

bool needs_no_rules_for_any(FcConfig* config, std::span<const std::string_view> faces)
{
    for (std::string_view face : faces) {
        if (!needs_no_rules(config, face))
            return false;
    }
    return true;
}

} // namespace

bool use_program_font_configuration_for(std::span<const std::string_view> faces)
{
    FcConfig* config = make_program_configuration();
    if (!config)
        return false;
    if (!needs_no_rules_for_any(config, faces)) {
        FcConfigDestroy(config);
        return false;
    }
    // Ours is kept for the whole run, whether or not fontconfig takes a
    // reference of its own: Qt's font database reads it until the end.
    if (!FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    return true;
}

bool use_program_font_configuration_for_chart(const CGraph& chart)
{
    const std::string_view faces[] = {chart.main_title_font, chart.sub_title_font, chart.legend_font,
                                      chart.graph_font};
    return use_program_font_configuration_for(faces);
}

FontConfigurationJudge::FontConfigurationJudge() : config_(make_program_configuration())
{
}

FontConfigurationJudge::~FontConfigurationJudge()
{
    if (config_)
        FcConfigDestroy(config_);
}

bool FontConfigurationJudge::program_configuration_suits(const CGraph& chart)
{
    const Faces faces{chart.main_title_font, chart.sub_title_font, chart.legend_font, chart.graph_font};
    const std::lock_guard lock(mutex_);
    if (!config_)
        return false;
    const auto known = answers_.find(faces);
    if (known != answers_.end())
        return known->second;
    const std::string_view views[] = {faces[0], faces[1], faces[2], faces[3]};
    return answers_[faces] = needs_no_rules_for_any(config_, views);
}
