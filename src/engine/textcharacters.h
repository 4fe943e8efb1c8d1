// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <functional>

namespace quillmar {

// The characters of a text outside its line breaks (CR and LF): a surrogate
// pair counts as one character. Equal to the sum of CharacterCount over the
// text's lines, in one pass over the whole text; `pace`, when given, is
// called every 64 Ki units, so that a window can handle its input.
qint64 CharactersOutsideLineBreaks(QStringView text, const std::function<void()> &pace = {});

} // namespace quillmar
