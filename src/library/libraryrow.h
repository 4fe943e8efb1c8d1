// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quillmar {

// What a library row tells about one written document.
struct LibraryEntry {
    QString OutputPath;   // the file just written
    qint64 SizeBytes = 0; // its size
    QString Title;        // the title box at that moment
    QString Sample;       // LibrarySample of the preview text
};

// The preview text with every line break (CR LF, lone CR, lone LF) as CR LF,
// the form in which the preview hands out its text.
QString WithCrLfBreaks(const QString &text);

// Up to 300 characters of the preview text from position L + 2 (counted from
// 1), where L is the length of the trimmed first line; empty when the text
// ends before. A surrogate pair cut at either end is dropped, never halved.
QString LibrarySample(const QString &previewTextCrLf);

// LibrarySample(WithCrLfBreaks(text)), read in place: neither the text nor its
// first line, which may be the whole text, is copied.
QString LibrarySampleOfText(QStringView text);

// As much of the start of a title as its cell looks at: in its place, the
// title gives the same row. A title may be a whole long line.
QString LibraryTitleStart(const QString &title);

// The size in kilobytes rounded to hundredths (halves to even), in the
// shortest form with the locale's decimal separator and no grouping:
// 2048 bytes give "2", 12345 bytes give "12.06".
QString LibrarySizeText(qint64 bytes, const QLocale &locale = QLocale());

// The four lines of a row. The link is a file URL of the absolute output path;
// the file name, the title and the sample are HTML-escaped. A title or sample
// of two characters or fewer gives an empty cell (&nbsp;); a title of more
// than 300 characters is cut to its first 299 and "…".
QStringList LibraryRowLines(const LibraryEntry &entry, const QLocale &locale = QLocale());

} // namespace quillmar
