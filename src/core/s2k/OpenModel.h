#pragma once

#include <string>
#include <vector>

#include "core/model/Settings.h"
#include "core/model/SettingsFile.h"
#include "core/s2k/ConvertV14.h"
#include "core/session/Workspace.h"
#include "core/text/LineFile.h"

namespace kelvo {

// Every format of text file that Kelvo reads stands in one table behind the
// same small interface: whether a text is in it, reading it, and the report
// of what the read did not carry.
enum class FileKind { Model, Settings, Conversion };

// What a read fills, each kind its own part, given by the caller: a model
// format fills *Model; a settings file applies onto *Settings and *Model's
// frame sections (Part of it, all or nothing); the table-to-keyword
// converter fills *Conversion.
struct FileRead {
    kelvo::Model* Model = nullptr;
    kelvo::Settings* Settings = nullptr;
    SettingsPart Part = SettingsPart::All;
    V14Conversion* Conversion = nullptr;
    std::vector<std::string> Report;
};

struct FileFormat {
    FileKind Kind;
    const char* Name;
    // What a model of this format that has no joints lacks; "" for the
    // other kinds.
    const char* NoJoints;
    bool (*Recognises)(const TextLines& lines);
    // `name` is what the messages call the file.
    void (*Read)(const TextLines& lines, const std::string& name, FileRead& into);
};

// The first format of `kind` that recognises `lines`. The last of each kind
// takes whatever else comes: its reader says what is wrong with a file
// better than a guess at its format would.
const FileFormat& FormatOf(FileKind kind, const TextLines& lines);

// Reads `lines` in their format of `kind` into `into` and gives that format.
// A fault on a line is an ImportError "NAME:LINE: MESSAGE".
const FileFormat& ReadAs(FileKind kind, const TextLines& lines, const std::string& name,
                         FileRead& into);

// Reads the settings file at `path` through the table of formats and applies
// it as ApplySettingsLines does (all of it, or nothing). Only a regular
// file of at most 16 MiB is read.
void ApplySettingsFile(const std::string& path, Settings& settings, Model& model,
                       SettingsPart part = SettingsPart::All);

// Applies the settings file of the workspace's model when there is one and
// gives its path; "" when there is none. A link there that leads nowhere
// adds a warning and applies nothing. Throws as ApplySettingsLines, and
// when the file is not a regular file or is over 16 MiB.
std::string ReadModelSettings(Workspace& ws, std::vector<std::string>& warnings);

// A model file read and imported, not yet the workspace's: what a
// background import hands back to the window.
struct OpenedModel {
    kelvo::Model Model;
    TextLines Lines;
    std::string Path;
    // What a table-format import did not carry (TableImport::Report).
    std::vector<std::string> Report;
};

// Loads the model file at `path` (as the user gave it) and imports it,
// touching nothing else. A fault on a line reads "PATH:LINE: MESSAGE".
OpenedModel ReadModelFile(const std::string& path);

// Makes it the workspace's Model, S2kLines, ModelPath and ImportReport, and clears the
// selection and the results with their colour range. Fitting the view to the new model is the
// caller's.
void InstallModel(Workspace& ws, OpenedModel&& opened);

// Both: on any error the workspace stays as it was.
void OpenModel(Workspace& ws, const std::string& path);

}  // namespace kelvo
