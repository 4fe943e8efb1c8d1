#pragma once

#include <QString>

namespace quillmar {

// True when the file's first 21 lines look like Russian text in code page 866.
bool LooksLikeDosText(const QString &path);

// The whole file converted from code page 866.
QString LoadDosFile(const QString &path);

// The text of a document file as the preview shows it: DOS text is converted;
// ".rtf" is read as rich text first, ".txt" as plain text first, any other
// extension as rich text first; a file that is not rich text is read as plain
// text. Throws TFileError naming the file and the reason.
QString LoadDocumentFile(const QString &path);

} // namespace quillmar
