#pragma once

#include <QString>

namespace quillmar {

// A dropped file as the preview's own load reads it: without the DOS code
// page test, ".rtf" and other extensions as rich text when they are, ".txt"
// always as plain text. Throws TFileError naming the file and the reason.
QString LoadFileWithoutDosTest(const QString &path);

// The text with one more empty line at its end, as the loading commands leave
// it: a text that does not end with a line break gets one first.
QString WithEmptyLineAppended(const QString &text);

} // namespace quillmar
