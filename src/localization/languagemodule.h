// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace quillmar {

// Where the language modules of a program are looked for: their names follow
// the program file's name, and the folders (each with a trailing "/") are
// searched in order.
struct ModuleLookup {
    QString ProgramFile;
    QStringList Folders;
};

// Where the running program's modules are looked for: named after its own
// file, beside it first, then in the installed data folder. Tests may point
// it at folders of their own before the windows are created.
ModuleLookup &ProgramModuleLookup();

// The name of a module file: the program file's name with everything after
// its last full stop replaced by `extension`, or with "." + `extension`
// appended when the name has no full stop. A full stop in a folder name
// never counts.
QString ModuleFileName(const QString &programFile, const QString &extension);

// Loads the language module of a locale identifier and makes it the current
// resource module: the file with the abbreviated language name as extension
// (quillmar.DEU), else with its first two letters (quillmar.DE), each tried
// in every folder of the lookup. Returns the module, or nullptr when none
// could be loaded; a failed attempt changes nothing and is not reported.
// Qt's own translation of the language (localization/qttranslation.h) is
// loaded with the module and replaces the one before, when it is installed.
const QTranslator *LoadLanguageModule(int localeId, const ModuleLookup &lookup);

// Makes a loaded module the current resource module: it translates every
// text from now on, and the module that was current before is unloaded.
// Returns the new module.
const QTranslator *ReplaceResourceModule(std::unique_ptr<QTranslator> module);

// The module the texts come from; nullptr while the built-in texts serve.
const QTranslator *CurrentResourceModule();

// Unloads the current module and Qt's translation, so the built-in texts
// serve again.
void UnloadResourceModule();

} // namespace quillmar
