// SPDX-License-Identifier: GPL-3.0-or-later
// What OptionsDialog's buttons and the controls that act at once do.

#include "ui/options/optionsdialog.h"

#include "platform/fileerror.h"
#include "platform/insertionmarker.h"
#include "platform/textfile.h"
#include "settings/colorhex.h"
#include "settings/settingsfiles.h"
#include "ui/common/colorvalue.h"
#include "ui/common/desktop.h"
#include "workflow/workflowstate.h"

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace quillmar {

namespace {

// The file dialogs' filters, in the interface language.
QString CssFilter() {
    return OptionsDialog::tr("css files (*.css);;All files (*)");
}
QString TemplateFilter() {
    return OptionsDialog::tr("html files (*.html) (*.html *.htm);;All files (*.*) (*)");
}

// Each line is tested on its own: the marker may stand anywhere within a line, but text that only
// forms it across two lines does not count. An empty list gives false.
bool ContainsMarker(const QStringList &lines) {
    for (const QString &line : lines) {
        if (line.contains(InsertionMarker))
            return true;
    }
    return false;
}

} // namespace

// The pointer to member picks the colour string to edit, so one method serves all three colour
// buttons.
void OptionsDialog::ChooseColor(QString ConversionOptions::*field, bool background) {
    // A reference, so that the assignment after the dialog changes the option itself.
    QString &text = m_app.Options.*field;
    qint32 value = 0;
    // Text that does not convert ends the call here: no dialog opens, the option keeps its text
    // and no signal goes out.
    if (!HtmlHexToColor(text, value)) {
        m_desktop.ShowMessage(
            this, tr("'%1' is not a valid integer value").arg(u'$' + HtmlHexToColorHex(text)));
        return;
    }
    QColor color = ColorOfValue(value);
    if (m_desktop.ChooseColor(this, color))
        text = ColorToHtmlHex(ColorValue(color));
    // However the dialog closed, the preview follows: the colour chosen, or
    // the stored one after a cancel.
    if (background)
        emit BackgroundColorChosen(color);
}

// The option is not written here: filling the editor fires its textChanged handler, which splits
// the text into Options.CSSText. A file that cannot be read throws before that, so editor and
// option stay in step.
void OptionsDialog::LoadCssFile(const QString &path) {
    try {
        const QStringList lines = ReadTextLines(path);
        m_cssEditor->setPlainText(lines.join(u'\n'));
    } catch (const FileError &error) {
        m_desktop.ShowError(this, error); // the editor keeps what it holds
    }
}

void OptionsDialog::LoadDefaultCss() {
    LoadCssFile(CssFilePath(m_app.ProgramFolder));
}

void OptionsDialog::LoadCss() {
    const QString path = m_desktop.ChooseFileToOpen(this, CssFilter());
    if (!path.isEmpty())
        LoadCssFile(path);
}

// On the first save the name is still empty, so the proposal is ".css"; later it is the last path
// chosen.
void OptionsDialog::SaveCss() {
    // The dialog proposes the last name, with ".css" added while it lacks one.
    if (!m_cssSaveName.contains(QLatin1String(".css"), Qt::CaseSensitive))
        m_cssSaveName += QLatin1String(".css");
    const QString path = m_desktop.ChooseFileToSave(this, CssFilter(), m_cssSaveName);
    if (path.isEmpty())
        return;
    // Remembered before the write, so that a failed save still proposes this path the next time.
    m_cssSaveName = path;
    try {
        // The lines come from the option, which the editor's handler keeps current with each
        // change.
        WriteTextLines(m_cssSaveName, m_app.Options.CSSText, ByteOrderMark::Without);
    } catch (const FileError &error) {
        m_desktop.ShowError(this, error);
    }
}

// The box has already flipped when clicked arrives, so the signal carries the new state.
void OptionsDialog::ToggleAutoParagraphs() {
    emit AutoParChanged(m_autoPar->isChecked());
}

void OptionsDialog::NameGenerationChanged(int item) {
    // Without generated names there is no name to take unconfirmed.
    if (item == 2)
        m_ultraFastSave->setChecked(false);
    // ShowOptions applies the same rule to WayOfGen after a load; the two conditions must stay
    // alike.
    m_ultraFastSave->setEnabled(item != 2);
}

void OptionsDialog::BrowseTemplate() {
    const QString picked = m_desktop.ChooseFileToOpen(this, TemplateFilter());
    if (picked.isEmpty())
        return;
    QStringList lines;
    try {
        lines = ReadTextLines(picked);
    } catch (const FileError &error) {
        m_desktop.ShowError(this, error); // the box keeps its file
        return;
    }
    // The file is checked before its path reaches the box, so a path picked here is stored only if
    // the marker was found.
    if (ContainsMarker(lines)) {
        m_templateBox->setText(picked);
        return;
    }
    // A file without the marker also drops the earlier choice and switches the template off.
    m_templateBox->clear();
    m_useTemplate->setChecked(false);
    m_desktop.ShowMessage(this, tr("Label \"<!--Here!-->\" was not found in this file.\r"
                                   "Please, select another one."));
}

void OptionsDialog::ShowReplacePairs() {
    // Setting cells fires cellChanged, and ReadReplacePairs would then overwrite the list being
    // shown with a half-filled grid.
    const QSignalBlocker quiet(m_replaceGrid);
    const QList<ReplacePair> &pairs = m_app.Options.ReplacePairs;
    m_replaceGrid->setRowCount(static_cast<int>(pairs.size()));
    for (int row = 0; row < pairs.size(); ++row) {
        m_replaceGrid->setItem(row, 0, new QTableWidgetItem(pairs[row].search));
        m_replaceGrid->setItem(row, 1, new QTableWidgetItem(pairs[row].replacement));
    }
}

void OptionsDialog::ReadReplacePairs() {
    QList<ReplacePair> pairs;
    for (int row = 0; row < m_replaceGrid->rowCount(); ++row) {
        // item() is null for a cell that never got an item; such a cell counts as empty text.
        const QTableWidgetItem *search = m_replaceGrid->item(row, 0);
        const QTableWidgetItem *replacement = m_replaceGrid->item(row, 1);
        pairs.append(ReplacePair{search ? search->text() : QString(),
                                 replacement ? replacement->text() : QString()});
    }
    m_app.Options.ReplacePairs = pairs;
}

void OptionsDialog::AddReplaceRow() {
    const int row = m_replaceGrid->rowCount();
    {
        const QSignalBlocker quiet(m_replaceGrid);
        m_replaceGrid->insertRow(row);
        m_replaceGrid->setItem(row, 0, new QTableWidgetItem);
        m_replaceGrid->setItem(row, 1, new QTableWidgetItem);
    }
    // One read for the finished row, in place of one for each cell set above.
    ReadReplacePairs();
    m_replaceGrid->setCurrentCell(row, 0);
    m_replaceGrid->editItem(m_replaceGrid->item(row, 0));
}

void OptionsDialog::DeleteReplaceRow() {
    const int row = m_replaceGrid->currentRow();
    if (row < 0)
        return;
    m_replaceGrid->removeRow(row);
    // Removing a row does not fire cellChanged, so the option has to be read again here.
    ReadReplacePairs();
}

} // namespace quillmar
