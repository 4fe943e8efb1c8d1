// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QColor;
class QWidget;

namespace quillmar {

// The main window's open dialog (OpenDialog1): several files may be chosen,
// "Supported files" (*.txt, *.rtf) or "All files". Starts in `folder` when it
// is not empty. An empty list when cancelled.
QStringList AskDocumentsToOpen(QWidget *parent, const QString &folder);

// The main window's save dialog (SaveDialog1), prefilled with `fileName`,
// starting in `folder` when it is not empty; no overwrite prompt. An empty
// text when cancelled.
QString AskHtmlFileName(QWidget *parent, const QString &folder, const QString &fileName);

// An open dialog for one existing file; `filter` in Qt's form ("css files
// (*.css);;All files (*)"). An empty text when cancelled.
QString AskOpenFileName(QWidget *parent, const QString &filter);

// A save dialog prefilled with `proposed` (a bare name or a path); it asks
// before replacing an existing file. An empty text when cancelled.
QString AskSaveFileName(QWidget *parent, const QString &filter, const QString &proposed);

// A colour dialog that starts at `color`. However it closed, `color` then
// holds the colour it ended on; true when the user confirmed that colour.
bool AskColorChoice(QWidget *parent, QColor &color);

} // namespace quillmar
