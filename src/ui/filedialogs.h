#pragma once

#include <QString>
#include <QStringList>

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

} // namespace quillmar
