// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/encodingchoices.h"

namespace quillmar {

// Supplies one fixed, ordered table of encodings, built on the first call and shared by every
// later one.
const QList<EncodingChoice> &CommonEncodings() {
    // The two strings of an entry are not interchangeable: "IBM866" is labelled "CP866 (Russian
    // DOS)", so a label cannot stand in for the name. Both point to string literals, which last as
    // long as the program, so the list owns no text.
    static const QList<EncodingChoice> choices = {
        {"UTF-8", "UTF-8"},
        {"UTF-16LE", "UTF-16LE"},
        {"UTF-16BE", "UTF-16BE"},
        {"windows-1252", "Windows-1252 (Western European)"},
        {"ISO-8859-15", "ISO-8859-15 (Western European)"},
        {"windows-1250", "Windows-1250 (Central European)"},
        {"ISO-8859-2", "ISO-8859-2 (Central European)"},
        {"windows-1251", "Windows-1251 (Cyrillic)"},
        {"KOI8-R", "KOI8-R (Russian)"},
        {"KOI8-U", "KOI8-U (Ukrainian)"},
        {"IBM866", "CP866 (Russian DOS)"},
        {"ISO-8859-5", "ISO-8859-5 (Cyrillic)"},
        {"windows-1253", "Windows-1253 (Greek)"},
        {"windows-1254", "Windows-1254 (Turkish)"},
        {"windows-1255", "Windows-1255 (Hebrew)"},
        {"windows-1256", "Windows-1256 (Arabic)"},
        {"windows-1257", "Windows-1257 (Baltic)"},
        {"windows-874", "Windows-874 (Thai)"},
        {"windows-1258", "Windows-1258 (Vietnamese)"},
        {"Shift_JIS", "Shift_JIS (Japanese)"},
        {"EUC-JP", "EUC-JP (Japanese)"},
        {"GB18030", "GB18030 (Chinese)"},
        {"Big5", "Big5 (Traditional Chinese)"},
        {"EUC-KR", "EUC-KR (Korean)"},
    };
    // The list is static, so the reference stays valid after the return and no copy is made.
    return choices;
}

} // namespace quillmar
