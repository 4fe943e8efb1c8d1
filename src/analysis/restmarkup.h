// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/blockmodel.h"

#include <QString>

namespace quillmar {

// Whether the text is written in reStructuredText: some line is a directive
// (`.. name::`) or a link target (`.. _name:`).
bool UsesRestMarkup(const AnalysedLines &text);

// The text as reStructuredText shows it: an interpreted role
// (`:meth:`Logger.setLevel``) is its content (`~a.b` its last part, `text
// <target>` its text), and a reference to a name (`name_`, `` `a name`_ ``)
// the name; other text is left as it is.
QString WithoutRestMarkup(const QString &text);

// A block's texts as reStructuredText shows them; running text that holds
// markup is then copied out of its lines (`lines` are the analysed ones).
void RemoveRestMarkup(DocumentBlock &block, const AnalysedLines &lines);

} // namespace quillmar
