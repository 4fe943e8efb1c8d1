// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/loadreport.h"

#include <QCoreApplication>

namespace quillmar {

// Turns what a load recorded into lines for the user and keeps the list of file errors to one
// entry per path. Texts joins both kinds of record, and only the corrections get their wording
// here, through the translator.
QString ValueCorrection::Text() const {
    // E.g. "/home/u/.config/quillmar/quillmar.ini [Main] ParType: 7 is out of
    // range, 4 is used instead".
    const char *text =
        Reason == OutOfRange
            ? QT_TRANSLATE_NOOP("LoadReport", "%1 [%2] %3: %4 is out of range, %5 is used instead")
            : QT_TRANSLATE_NOOP("LoadReport",
                                "%1 [%2] %3: \"%4\" cannot be read, %5 is used instead");
    // All five values go in with a single arg call, so a stored text that itself contains "%1" is
    // shown as it is and not filled in again.
    return QCoreApplication::translate("LoadReport", text).arg(Path, Section, Key, Stored, Used);
}

void LoadReport::NoteFileError(const FileError &error) {
    for (const FileError &noted : FileErrors) {
        if (noted.path() == error.path())
            return;
    }
    FileErrors.append(error);
}

QStringList LoadReport::Texts() const {
    QStringList texts;
    for (const FileError &error : FileErrors)
        texts.append(error.message());
    for (const ValueCorrection &correction : Corrections)
        texts.append(correction.Text());
    return texts;
}

} // namespace quillmar
