// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace quillmar {

// How messages name standard input ("-" as a pattern).
QString StandardInputName();

// The text of standard input, read to its end: rich text when it opens like
// an RTF document and reads as one, else plain text decoded like a document
// file. Throws FileError when it cannot be read.
QString ReadStandardInputText();

// The text of a document file read in the given encoding (a name ICU knows),
// without any detection. Rich text keeps the code pages it declares itself.
// Throws FileError naming the file.
QString LoadDocumentInEncoding(const QString &path, const QByteArray &encoding);

} // namespace quillmar
