// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/binarydetection.h"

#include "platform/textcodec.h"

namespace quillmar {

namespace {

bool StartsWithWideByteOrderMark(QByteArrayView head) {
    return head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") ||
           head.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4));
}

// A backspace is how nroff writes bold and underlined text (a manual page
// as the terminal gets it).
bool IsTextControl(unsigned char c) {
    return c == '\b' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' ||
           c == 0x1A || c == 0x1B;
}

} // namespace

bool LooksLikeBinary(QByteArrayView head) {
    // Rich text is read by its markup alone, and WordPad ends every document
    // it saves with a NUL byte.
    if (head.startsWith("{\\rtf"))
        return false;
    // UTF-16 text, with or without its mark, is full of NUL bytes; without a
    // mark it is told only from enough of them.
    constexpr qsizetype ShortestUnmarkedUtf16 = 64;
    if (StartsWithWideByteOrderMark(head) ||
        (head.size() >= ShortestUnmarkedUtf16 &&
         Utf16WithoutMark(head, head.size() - head.size() % 2)))
        return false;
    qsizetype controls = 0;
    for (const char byte : head) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == 0)
            return true;
        if ((c < 0x20 && !IsTextControl(c)) || c == 0x7F)
            ++controls;
    }
    return controls * 10 > head.size();
}

} // namespace quillmar
