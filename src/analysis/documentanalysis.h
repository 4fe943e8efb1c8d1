// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/blockmodel.h"
#include "analysis/paragraphseparation.h"

#include <QList>
#include <QStringView>

#include <functional>

namespace quillmar {

// Decides the structure of a whole text before anything is written: first
// the text's own conventions (its body's indent and width, how it separates
// paragraphs, whether its headings stand left of the body), then block by
// block, each decision in its own file (navigation, contents, tables,
// headings, rules, commands, lists, columns, indented passages, paragraphs),
// and last the headings' levels. Every line is read a bounded number of
// times, so the time is linear in the text's size. A block's text may share
// the characters of `lines`, which must outlive the blocks.
QList<DocumentBlock> AnalyseDocument(const QList<QStringView> &lines);
// The same for `count` lines, each asked of `lineAt` once (so that a caller
// keeps no list of them); the views must outlive the blocks.
QList<DocumentBlock> AnalyseDocument(int count, const std::function<QStringView(int)> &lineAt);
// The same, also telling how the text separates its paragraphs.
QList<DocumentBlock> AnalyseDocument(int count, const std::function<QStringView(int)> &lineAt,
                                     ParagraphSeparation &separation);

} // namespace quillmar
