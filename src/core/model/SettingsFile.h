#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/text/LineFile.h"

namespace kelvo {

// What the model file cannot hold lives in a small text file beside it: for
// house.s2k, house.kelvo. Its first line says the format and its version;
// then, by the names that --set and --section take,
//
//   kelvo-settings 1
//   # a comment
//   [settings]
//   AnalysisType = 3
//   LcFactor = 1234.5
//   [section C40X40]
//   ElemType = 2
//   Color = #FF8000
//
// [settings] holds the analysis and recorder settings, each [section NAME]
// the editable fields of the frame sections of that name. Blank lines and
// lines starting with '#' are skipped; the lines may come in any order, but
// each heading comes once.
inline constexpr std::string_view kSettingsVersionLine = "kelvo-settings 1";

// Which part of the file is written or applied: the section window's Export
// and Import take only the sections.
enum class SettingsPart { All, Sections };

// house.s2k -> house.kelvo (a name without an extension gets one).
std::string SettingsPathFor(const std::string& modelPath);

// The file's lines for these settings and every frame section of the model.
std::vector<std::string> SettingsFileLines(const Settings& settings, const Model& model,
                                           SettingsPart part = SettingsPart::All);
// Written whole or not at all.
void SaveSettingsFile(const std::string& path, const Settings& settings, const Model& model,
                      SettingsPart part = SettingsPart::All);

// Reads the lines of a settings file (`name` is what the messages call it) and
// applies them to the settings and the model's frame sections: all of it, or
// nothing when any line is at fault. A fault is a kelvo::Error
// "NAME:LINE: MESSAGE": a first line other than the version line, a line
// that is not a heading or NAME = VALUE, a setting or field that does not
// exist or a value outside its range, a section the model does not have, a
// heading given twice. Outside text in a message has its control bytes
// written as \xNN.
void ApplySettingsLines(const TextLines& lines, const std::string& name, Settings& settings,
                        Model& model, SettingsPart part = SettingsPart::All);

// Puts the settings that a settings file keeps (the script's) back to
// their defaults, leaving the view's: what a model opened without a
// settings file starts from, so that nothing of the last model's analysis
// carries over to it.
void ResetModelSettings(Settings& settings);

}  // namespace kelvo
