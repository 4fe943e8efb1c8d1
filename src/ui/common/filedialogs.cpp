// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/filedialogs.h"

#include "platform/paths.h"

#include <QColorDialog>
#include <QFileDialog>

namespace quillmar {

namespace {

// Each filter shows by its name alone ("Supported files", "*.html"); the
// patterns in brackets only do the filtering.
void ShowFilterNamesOnly(QFileDialog &dialog) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
}

} // namespace

QStringList AskDocumentsToOpen(QWidget *parent, const QString &folder) {
    QFileDialog dialog(parent, QFileDialog::tr("Open *.txt file"));
    dialog.setObjectName(QStringLiteral("openFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(
        {QFileDialog::tr("Supported files (*.txt *.rtf)"), QFileDialog::tr("All files (*)")});
    ShowFilterNamesOnly(dialog);
    // No default suffix: a typed README, NEWS or binary name is taken as typed.
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

// The folder in the file name takes precedence, because its setDirectory call comes later. With
// folder "/books", the name "/out/a.html" opens "/out" with "a.html" filled in, while a bare
// "a.html" stays in "/books".
QString AskHtmlFileName(QWidget *parent, const QString &folder, const QString &fileName) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing file can be picked without a question, so any protection against replacing it is
    // up to the caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({QStringLiteral("*.html (*.html)"), QStringLiteral("*.txt (*.txt)"),
                           QStringLiteral("*.* (*)")});
    ShowFilterNamesOnly(dialog);
    // A name entered without a suffix gets this one: "report" becomes "report.html".
    dialog.setDefaultSuffix(QStringLiteral("html"));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // A name with a folder opens the dialog in that folder, as the prefilled
    // name of the save dialog does.
    if (!FolderPart(fileName).isEmpty())
        dialog.setDirectory(FolderPart(fileName));
    // When there is no name part, the name field is not prefilled.
    if (!FileNamePart(fileName).isEmpty())
        dialog.selectFile(FileNamePart(fileName));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    // first() must not be called on an empty list, hence the check.
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString AskOpenFileName(QWidget *parent, const QString &filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    ShowFilterNamesOnly(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty text if the list is empty, where indexing would not be allowed.
    return dialog.selectedFiles().value(0);
}

// DontConfirmOverwrite is not set here, unlike in AskHtmlFileName, so Qt's own question before
// replacing a file stays on.
QString AskSaveFileName(QWidget *parent, const QString &filter, const QString &proposed) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    ShowFilterNamesOnly(dialog);
    // selectFile accepts a path as well as a bare name, so the text is not split into folder and
    // name first.
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

bool AskColorChoice(QWidget *parent, QColor &color) {
    QColorDialog dialog(color, parent);
    // A cancelled dialog leaves the colour as it was, whatever it showed last.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // selectedColor() is a valid colour only after the dialog was accepted, so it is read after
    // the check.
    color = dialog.selectedColor();
    return true;
}

} // namespace quillmar
