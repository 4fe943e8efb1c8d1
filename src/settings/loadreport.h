// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/fileerror.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillmar {

// A stored value that a load could not use as it stands, and what it took
// instead: its default (not readable) or the nearest value of its range.
struct ValueCorrection {
    enum CorrectionReason { NotReadable, OutOfRange };

    QString Path; // the settings file
    QString Section;
    QString Key;
    QString Stored; // the value as read
    QString Used;   // the value taken, in the file's text form
    CorrectionReason Reason = NotReadable;

    // E.g. "/home/u/.config/quillmar/quillmar.ini [Main] ParType: 7 is out of
    // range, 4 is used instead".
    QString Text() const;
};

// What a load met on its way. It goes on after each of these; a window or the
// command line shows Texts() so the user can mend the files.
struct LoadReport {
    QList<ValueCorrection> Corrections;
    // Side files that could not be created or read, a settings file that could
    // not be read: the first failure of each file only (see NoteFileError).
    QList<FileError> FileErrors;

    // Notes a file's failure unless one of that file is noted already: a side
    // file that could not be created is not also reported as missing when it
    // is read, which would hide the first, real reason.
    void NoteFileError(const FileError &error);

    bool IsEmpty() const { return Corrections.isEmpty() && FileErrors.isEmpty(); }
    // One line each: the file errors first, then the corrections in load order.
    QStringList Texts() const;
};

} // namespace quillmar
