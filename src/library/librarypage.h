// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/insertionmarker.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quillmar {

inline const QString LibraryPageFileName = QStringLiteral("library.html");

// New rows go directly before the first line that is exactly this text.
inline const QString &LibraryMarker = InsertionMarker;

// The library page in the folder of the kept files (with its trailing "/").
QString LibraryPagePath(const QString &programFolder);

// The 19 lines of a new library page: head, style, an empty table with its
// header row, the marker, and the footer line naming the product.
QStringList NewLibraryPageLines();

// Writes a new library page when none exists, or when the page holds no text
// (no bytes, or a byte-order mark alone); a page with any text, even an edited
// one, is never rewritten. True when the page was created. Throws FileError
// when it cannot be written.
bool CreateLibraryPage(const QString &pagePath);

// Adds the row of a document just written: the page is read, the four row
// lines go before the marker line and the page is replaced as a whole (UTF-8
// with a byte-order mark, CR LF). A page that holds no text is made as a new
// one with the row. The size is taken from the output file. Throws FileError
// when the output file, or the page, cannot be read, when the page has no
// exact marker line ("PAGE: no <!--Here!--> line; the row was not added"), or
// when the page cannot be written; the page then stays as it was.
void AddLibraryRow(const QString &pagePath, const QString &outputPath, const QString &title,
                   const QString &previewTextCrLf, const QLocale &locale = QLocale());

// The lines of the row of a document just written, its size taken from the
// output file. Throws FileError when the output file cannot be read.
QStringList LibraryRowOf(const QString &outputPath, const QString &title,
                         const QString &previewTextCrLf, const QLocale &locale = QLocale());
// The same, with the sample already taken (LibrarySampleOfText).
QStringList LibraryRowWithSample(const QString &outputPath, const QString &title,
                                 const QString &sample, const QLocale &locale = QLocale());

// Adds rows made by LibraryRowOf, in their order, with one update of the page
// as AddLibraryRow makes it for one row (a page without a marker line: "PAGE:
// no <!--Here!--> line; N rows were not added" for more than one).
void AddLibraryRows(const QString &pagePath, const QStringList &rowLines);

} // namespace quillmar
