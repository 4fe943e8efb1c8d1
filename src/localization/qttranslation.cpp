// SPDX-License-Identifier: GPL-3.0-or-later
#include "localization/qttranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillmar {

namespace {

// Loads Qt's own translation from a .qm file and keeps at most one installed in the application. A
// function-local static owns the installed translator. LoadQtTranslation only hands over an owned
// object, which has no effect until ReplaceQtTranslation installs it.
std::unique_ptr<QTranslator> &CurrentTranslation() {
    static std::unique_ptr<QTranslator> translation;
    return translation;
}

} // namespace

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

std::unique_ptr<QTranslator> LoadQtTranslation(const QString &code, const QString &folder) {
    const QString path = folder + QStringLiteral("/qtbase_") + code + QStringLiteral(".qm");
    // QTranslator::load tries shortened names when the exact file is missing, so the file is
    // checked first.
    if (code.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    auto translation = std::make_unique<QTranslator>();
    if (!translation->load(path))
        return nullptr;
    return translation;
}

void ReplaceQtTranslation(std::unique_ptr<QTranslator> translation) {
    std::unique_ptr<QTranslator> &current = CurrentTranslation();
    if (current)
        QCoreApplication::removeTranslator(current.get());
    // This destroys the previous translator, already removed above.
    current = std::move(translation);
    if (current)
        QCoreApplication::installTranslator(current.get());
}

const QTranslator *CurrentQtTranslation() {
    return CurrentTranslation().get();
}

} // namespace quillmar
