// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// The text with one more empty line at its end, as the loading commands leave
// it: a text that does not end with a line break gets one first.
QString WithEmptyLineAppended(const QString &text);

} // namespace quillmar
