// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace quillmar {

// How many bytes of a file's start LooksLikeBinary is meant to see.
constexpr qsizetype BinaryTestLength = 8192;

// True when the start of a file looks like a program, an image or other
// binary data rather than text: it holds a NUL byte, or more than one byte in
// ten is a control character that text does not use. Tab, line and page
// breaks, backspace (nroff's overstrike), escape and the DOS end-of-file mark
// count as text; so does any data
// that begins with a UTF-16 or UTF-32 byte order mark, or reads as UTF-16
// without one, whose NULs are text, and an RTF document ("{\rtf").
bool LooksLikeBinary(QByteArrayView head);

} // namespace quillmar
