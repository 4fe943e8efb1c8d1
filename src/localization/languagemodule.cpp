// SPDX-License-Identifier: GPL-3.0-or-later
#include "localization/languagemodule.h"

#include "localization/languages.h"
#include "localization/qttranslation.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace quillmar {

namespace {

// At most one language module is loaded at a time; this holds it.
std::unique_ptr<QTranslator> &CurrentModule() {
    static std::unique_ptr<QTranslator> module;
    return module;
}

std::unique_ptr<QTranslator> LoadModuleFile(const QString &path) {
    // QTranslator::load would also try other names cut from this one (down
    // to the program file itself); only the exact file may serve.
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto module = std::make_unique<QTranslator>();
    if (!module->load(path) || module->filePath() != path)
        return nullptr;
    return module;
}

std::unique_ptr<QTranslator> FindModule(const QString &abbreviation, const ModuleLookup &lookup) {
    for (const QString &extension : {abbreviation, abbreviation.left(2)}) {
        const QString name = ModuleFileName(lookup.ProgramFile, extension);
        for (const QString &folder : lookup.Folders) {
            if (std::unique_ptr<QTranslator> module = LoadModuleFile(folder + name))
                return module;
        }
    }
    return nullptr;
}

} // namespace

ModuleLookup &ProgramModuleLookup() {
    static ModuleLookup lookup{QCoreApplication::applicationFilePath(), ResourceFolders()};
    return lookup;
}

QString ModuleFileName(const QString &programFile, const QString &extension) {
    const QString name = QFileInfo(programFile).fileName();
    const qsizetype fullStop = name.lastIndexOf(u'.');
    if (fullStop < 0)
        return name + u'.' + extension;
    return name.left(fullStop + 1) + extension;
}

const QTranslator *LoadLanguageModule(int localeId, const ModuleLookup &lookup) {
    const QString abbreviation = LanguageAbbreviation(localeId);
    if (abbreviation.isEmpty())
        return nullptr;
    std::unique_ptr<QTranslator> module = FindModule(abbreviation, lookup);
    if (!module)
        return nullptr;
    // Qt's translation goes in first: translators installed later are asked
    // first, so the module's own texts win over Qt's.
    if (CurrentModule())
        QCoreApplication::removeTranslator(CurrentModule().get());
    ReplaceQtTranslation(LoadQtTranslation(QtLanguageCode(localeId), QtTranslationsFolder()));
    return ReplaceResourceModule(std::move(module));
}

const QTranslator *ReplaceResourceModule(std::unique_ptr<QTranslator> module) {
    std::unique_ptr<QTranslator> &current = CurrentModule();
    if (current)
        QCoreApplication::removeTranslator(current.get());
    current = std::move(module);
    QCoreApplication::installTranslator(current.get());
    return current.get();
}

const QTranslator *CurrentResourceModule() {
    return CurrentModule().get();
}

void UnloadResourceModule() {
    std::unique_ptr<QTranslator> &current = CurrentModule();
    if (current)
        QCoreApplication::removeTranslator(current.get());
    current.reset();
    ReplaceQtTranslation(nullptr);
}

} // namespace quillmar
