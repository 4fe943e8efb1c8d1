// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace quillmar {

// Qt's own texts (the file, colour and font dialogs, standard buttons) come
// from Qt's translation qtbase_<code>.qm, installed apart from the program
// (Debian: qt6-translations-l10n). It follows the language module: loaded
// with it, replaced on a switch, unloaded with it.

// The folder Qt's translations are installed in.
QString QtTranslationsFolder();

// Qt's translation for a language code ("de") from a folder; nullptr when
// the file is missing or unreadable.
std::unique_ptr<QTranslator> LoadQtTranslation(const QString &code, const QString &folder);

// Makes the translation current (nullptr: none), unloading the one before.
// Installed before the language module, so that the module's own texts win.
void ReplaceQtTranslation(std::unique_ptr<QTranslator> translation);

// The translation in use; nullptr when Qt's texts are its built-in English.
const QTranslator *CurrentQtTranslation();

} // namespace quillmar
