// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's editing commands, its change handler with the Undo and Redo
// captions, the caret display and the "Title" and "Paragraph" labels.

#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/preview/findbar.h"
#include "ui/preview/previewedit.h"
#include "ui/preview/undokinds.h"

#include "platform/textutil.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextDocument>

namespace quillmar {

namespace {

// Restores the caption and the pointer when the preview's refresh is done.
class PreviewRefreshScope {
public:
    PreviewRefreshScope(MainWindow &window, QWidget &preview, const QString &status)
        : m_window(window), m_preview(preview), m_caption(window.Caption()) {
        m_preview.setUpdatesEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_window.SetCaption(m_caption + status);
    }
    ~PreviewRefreshScope() {
        m_preview.setUpdatesEnabled(true);
        QApplication::restoreOverrideCursor();
        m_window.SetCaption(m_caption);
    }
    PreviewRefreshScope(const PreviewRefreshScope &) = delete;
    PreviewRefreshScope &operator=(const PreviewRefreshScope &) = delete;

private:
    MainWindow &m_window;
    QWidget &m_preview;
    QString m_caption;
};

// From this length on the preview is refilled in steps; a shorter text goes
// in at once, faster than the window would notice.
constexpr qsizetype SteppedRefreshLength = 1024 * 1024;

} // namespace

void MainWindow::CutText() {
    if (!MayUse(CommandId::Cut))
        return;
    Preview()->CutText();
}
void MainWindow::CopyText() {
    Preview()->copy();
}
void MainWindow::PasteText() {
    if (!MayUse(CommandId::Paste))
        return;
    Preview()->PasteText();
}
void MainWindow::SelectAllText() {
    Preview()->selectAll();
}
void MainWindow::UndoEdit() {
    if (!MayUse(CommandId::Undo))
        return;
    Preview()->UndoEdit();
}
void MainWindow::RedoEdit() {
    if (!MayUse(CommandId::Redo))
        return;
    Preview()->RedoEdit();
}

void MainWindow::PreviewChanged() {
    // A text being loaded is not the document yet; the title follows it once
    // it is, and stays as it was when the load is cancelled.
    if (m_loading)
        return;
    TitleEdit()->setText(TrimmedText(Preview()->FirstLine()));
    // A long first line shows from its start.
    TitleEdit()->setCursorPosition(0);
    RefreshUndoCaptions();
    PageMayHaveChanged();
}

void MainWindow::RefreshUndoCaptions() {
    ApplyCommandStates(); // Undo and Redo as the preview's history allows
    QAction *undo = Command(CommandId::Undo);
    QAction *redo = Command(CommandId::Redo);
    undo->setText(tr("&Undo") + u' ' + UndoActionName(Preview()->UndoKind()));
    redo->setText(tr("&Redo") + u' ' + UndoActionName(Preview()->RedoKind()));
}

void MainWindow::ShowCaretPosition() {
    const TextPosition place = Preview()->CaretPlace();
    StatusPanels()->SetCaretText(
        tr("Line: %1  Col: %2").arg(place.line + 1, 4).arg(place.column + 1, 4));
}

void MainWindow::ReplaceFirstLineWithTitle() {
    if (!IsIdle())
        return;
    Preview()->ReplaceFirstLine(TitleEdit()->text());
}

void MainWindow::ParagraphRuleChanged(int index) {
    if (!IsIdle())
        return;
    RefreshPreviewForRule(static_cast<ParagraphRule>(index));
    PageMayHaveChanged();
}

void MainWindow::RefreshPreviewForRule(ParagraphRule rule) {
    m_app.Options.ParType = rule;
    const QString status = tr(": Please wait. Updating Preview area...");
    const QString text = Preview()->PreviewText();
    const bool edited = Preview()->document()->isModified();
    Preview()->SetWrapping(rule == ParagraphRule::SmartSearch);
    // Reloading drops the formatting of a rich-text document and re-wraps;
    // an edited text stays one to be asked about. A large text goes in by
    // steps, as a file does, and a cancel keeps the document as it was.
    if (text.size() >= SteppedRefreshLength) {
        if (FillShowingProgress(status, [&text] { return PrepareForPreview(text); }))
            Preview()->document()->setModified(edited);
    } else {
        PreviewRefreshScope scope(*this, *Preview(), status);
        Preview()->SetPreviewText(text);
        Preview()->document()->setModified(edited);
    }
    Preview()->ApplyPreviewMargins();
    ShowCaretPosition();
}

void MainWindow::ToggleAutoParagraphs() {
    if (!IsIdle())
        return;
    ConversionOptions &o = m_app.Options;
    o.AutoPar = !o.AutoPar;
    ApplyCommandStates();
    if (!o.AutoPar)
        return;
    if (ParagraphRuleBox()->currentIndex() == static_cast<int>(ParagraphRule::SmartSearch)) {
        ParagraphRuleBox()->setCurrentIndex(static_cast<int>(ParagraphRule::SpaceTab));
        RefreshPreviewForRule(ParagraphRule::SpaceTab);
    }
}

void MainWindow::ShowFindBar() {
    m_findBar->ShowFind();
}

void MainWindow::ShowReplaceBar() {
    m_findBar->ShowReplace();
}

void MainWindow::FindNextMatch() {
    m_findBar->FindNext();
}

} // namespace quillmar
