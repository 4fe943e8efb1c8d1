// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's editing commands, its change handler with the Undo and Redo
// captions, the caret display and the "Title" and "Paragraph" labels.

#include "ui/mainwindow.h"
#include "ui/previewedit.h"
#include "ui/statuspanels.h"
#include "ui/undokinds.h"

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
class TPreviewRefreshScope {
public:
    TPreviewRefreshScope(QMainWindow &window, QWidget &preview, const QString &status)
        : m_window(window), m_preview(preview), m_caption(window.windowTitle()) {
        m_preview.setUpdatesEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_window.setWindowTitle(m_caption + status);
    }
    ~TPreviewRefreshScope() {
        m_preview.setUpdatesEnabled(true);
        QApplication::restoreOverrideCursor();
        m_window.setWindowTitle(m_caption);
    }
    TPreviewRefreshScope(const TPreviewRefreshScope &) = delete;
    TPreviewRefreshScope &operator=(const TPreviewRefreshScope &) = delete;

private:
    QMainWindow &m_window;
    QWidget &m_preview;
    QString m_caption;
};

} // namespace

void TForm1::Cut1Click() {
    RichEdit1()->CutText();
}
void TForm1::Copy1Click() {
    RichEdit1()->copy();
}
void TForm1::Paste2Click() {
    RichEdit1()->PasteText();
}
void TForm1::Selectall1Click() {
    RichEdit1()->selectAll();
}
void TForm1::Undo2Click() {
    RichEdit1()->UndoEdit();
}
void TForm1::Redo2Click() {
    RichEdit1()->RedoEdit();
}

void TForm1::RichEdit1Change() {
    // A text being loaded is not the document yet; the title follows it once
    // it is, and stays as it was when the load is cancelled.
    if (m_loading)
        return;
    Edit3()->setText(TrimmedText(RichEdit1()->FirstLine()));
    // A long first line shows from its start.
    Edit3()->setCursorPosition(0);
    RefreshUndoCaptions();
}

void TForm1::RefreshUndoCaptions() {
    const QTextDocument *document = RichEdit1()->document();
    const bool canUndo = document->isUndoAvailable();
    const bool canRedo = document->isRedoAvailable();
    QAction *undo = Command(TCommand::Undo);
    QAction *redo = Command(TCommand::Redo);
    undo->setEnabled(canUndo);
    Command(TCommand::PopupUndo)->setEnabled(canUndo);
    undo->setText(tr("&Undo") + u' ' + UndoActionName(RichEdit1()->UndoKind()));
    redo->setEnabled(canRedo);
    Command(TCommand::PopupRedo)->setEnabled(canRedo);
    redo->setText(tr("&Redo") + u' ' + UndoActionName(RichEdit1()->RedoKind()));
}

void TForm1::ShowCaretPosition() {
    const TCaretPlace place = RichEdit1()->CaretPlace();
    StatusPanels()->SetCaretText(
        tr("Line: %1  Col: %2").arg(place.line + 1, 4).arg(place.column + 1, 4));
}

void TForm1::Label3Click() {
    RichEdit1()->ReplaceFirstLine(Edit3()->text());
}

void TForm1::ComboBox2Change(int index) {
    RefreshPreviewForRule(index);
}

void TForm1::RefreshPreviewForRule(int rule) {
    m_app.Options.ParType = rule;
    {
        TPreviewRefreshScope scope(*this, *RichEdit1(),
                                   tr(": Please wait. Updating Preview area..."));
        const QString text = RichEdit1()->PreviewText();
        const bool edited = RichEdit1()->document()->isModified();
        RichEdit1()->SetWrapping(rule == ParSmartSearch);
        // Reloading drops the formatting of a rich-text document and re-wraps;
        // an edited text stays one to be asked about.
        RichEdit1()->SetPreviewText(text);
        RichEdit1()->document()->setModified(edited);
    }
    RichEdit1()->ApplyPreviewMargins();
    ShowCaretPosition();
}

void TForm1::Label7Click() {
    TConversionOptions &o = m_app.Options;
    if (o.AutoPar) {
        o.AutoPar = false;
        ComboBox2()->setEnabled(true);
        return;
    }
    o.AutoPar = true;
    ComboBox2()->setEnabled(false);
    if (ComboBox2()->currentIndex() == ParSmartSearch) {
        ComboBox2()->setCurrentIndex(ParSpaceTab);
        RefreshPreviewForRule(ParSpaceTab);
    }
}

} // namespace quillmar
