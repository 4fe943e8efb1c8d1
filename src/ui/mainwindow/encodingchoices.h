// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace quillmar {

// An encoding a user may pick to read a file again: its ICU name and the
// label of the menu item (the name with its script, in English like the
// encodings' own names).
struct EncodingChoice {
    const char *icuName;
    const char *label;
};

// The encodings documents are commonly written in, Unicode first.
const QList<EncodingChoice> &CommonEncodings();

} // namespace quillmar
