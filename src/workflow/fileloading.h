// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workflow/rtfreader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quillmar {

// True when the file's first 21 lines look like Russian text in code page 866.
bool LooksLikeDosText(const QString &path);

// The whole file converted from code page 866.
QString LoadDosFile(const QString &path);

// A loaded document: its text and, for rich text, the formatted stretches;
// warnings tell how doubtful bytes of plain text were read (ReadingWarnings).
struct LoadedDocument {
    QString text;
    QList<RtfFormatRun> formats;
    QStringList warnings;
    QByteArray encoding; // the plain text's ICU encoding name; empty for rich text
};

// Whether plain text may be DOS text (opened documents) or never is (a drop,
// the program's own files).
enum class DosTest { On, Off };

// Reads a document file: ".txt" always as plain text, any other extension as
// rich text when it opens like an RTF document and reads as one, otherwise as
// plain text. beforeDosConversion is called just before
// DOS text is converted. Throws FileError naming the file and the reason.
LoadedDocument LoadDocument(const QString &path, DosTest dosTest,
                            const std::function<void()> &beforeDosConversion = {});

// The text of a document file as the preview shows it, with the DOS test.
QString LoadDocumentFile(const QString &path);

} // namespace quillmar
