// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// Asks the system to back the room reserved in a large text with huge pages:
// filling a text of many megabytes otherwise costs one page fault every 4 KB,
// which on a virtual machine is a good part of reading a document. A hint
// only; a small text, or a system without huge pages, is left as it is.
void AdviseHugePages(QString &reserved);

} // namespace quillmar
