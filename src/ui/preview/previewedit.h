// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/preview/linkhighlighter.h"
#include "ui/preview/previewloading.h"
#include "ui/preview/undokinds.h"
#include "workflow/rtfreader.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QUrl>

class QMenu;

namespace quillmar {

// The caret's place in the preview's logical lines, both counted from 0.
struct TextPosition {
    int line = 0;
    int column = 0;
};

// The preview: an editable text box whose plain text is the source
// of every conversion. It marks web addresses and reports a left click on one,
// names the kind of each undo step, and leaves dropped files to the main
// window. A plain-text editor lays out only the lines in view, so a text of
// hundreds of megabytes stays responsive in any font; the bold, italic,
// underline and size of an opened rich text still show through the
// characters' formats.
class PreviewEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PreviewEdit(QWidget *parent = nullptr);
    ~PreviewEdit() override;

    // The text as the conversion reads it: logical lines joined by "\n"; no-break
    // spaces stay as they are.
    QString PreviewText() const;
    // The first `length` characters of PreviewText(), read without the rest.
    QString LeadingText(qsizetype length) const;
    // The first logical line, untrimmed.
    QString FirstLine() const;
    // Replaces the whole content with plain text; the undo history starts anew.
    void SetPreviewText(const QString &text);
    // Replaces the whole content with a formatted document (an opened .rtf).
    void SetPreviewHtml(const QString &html);
    // Replaces the whole content with a loaded text and shows its formatted
    // stretches; the undo history starts anew.
    void SetPreviewDocument(const QString &text, const QList<RtfFormatRun> &formats);

    // Loading in steps: BeginLoading shows a new, empty document with no undo
    // history, AppendLoadedText adds the text part by part (each part ends
    // where a line of the text ends, or is the last), and FinishLoading makes
    // it the preview's document with its formats and a new undo history,
    // `text.shown` being the whole text as it was appended. CancelLoading
    // brings back the document shown before, with its undo history, caret and
    // scroll position, exactly as it was.
    void BeginLoading();
    void AppendLoadedText(QStringView part);
    void FinishLoading(const PreparedPreviewText &text);
    void CancelLoading();
    bool IsLoading() const { return m_previousDocument != nullptr; }
    // Adds one empty line at the end, as the loading commands do.
    void AppendEmptyLine();
    // Replaces the first logical line, as one undoable edit.
    void ReplaceFirstLine(const QString &text);

    TextPosition CaretPlace() const;

    // Long lines wrap at the window's edge while on.
    void SetWrapping(bool on);
    // The colour of the web addresses shown as links.
    QColor LinkColor() const;
    void SetLinkColor(const QColor &color);
    // Marks the web addresses of the lines in view (painting does it too).
    void MarkShownLinks();

    // Keeps the text 6 pixels from the left and right edges, none at the top.
    void ApplyPreviewMargins();

    // The edit commands, each recorded with its undo kind.
    void CutText();
    void PasteText();
    // Inserts what the clipboard offers (rich text when it can) as one paste step.
    void PasteClipboardAsDocument();
    void UndoEdit();
    void RedoEdit();
    UndoStepKind UndoKind() const { return m_undoKinds.UndoKind(); }
    UndoStepKind RedoKind() const { return m_undoKinds.RedoKind(); }

    // The menu shown on a right click.
    void SetContextMenu(QMenu *menu) { m_contextMenu = menu; }

    // The web address under a point of the viewport, or an empty URL.
    QUrl WebAddressAt(const QPoint &viewportPoint) const;

signals:
    void WebAddressClicked(const QUrl &url);
    // The undo history or its kinds changed; captions need refreshing.
    void UndoStateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QTextDocument *NewDocument();
    void ShowDocument(QTextDocument *document);
    void HistoryCleared();
    void ReplaceWithPlainText(const QString &text);
    void RememberLoadedText(const QString &text, bool documentKeepsAsIs);
    UndoStepKind KindOfKey(const QKeyEvent *event) const;
    bool IsTripleClickAt(const QPoint &point) const;
    void SelectLineAt(int position);

    UndoKindTracker m_undoKinds;
    LinkHighlighter m_highlighter;
    // While loading in steps: the document shown before, with its caret and
    // scroll position, and where the next part goes.
    QPointer<QTextDocument> m_previousDocument;
    QTextCursor m_previousCursor;
    QPoint m_previousScroll;
    QTextCursor m_loadCursor;
    QMenu *m_contextMenu = nullptr;
    QPoint m_pressPoint;
    // When and where the last double click was, to tell a triple click.
    QElapsedTimer m_doubleClickTime;
    QPoint m_doubleClickPoint;
    // Set once a line break inside a paragraph may exist (pasted rich text,
    // Shift+Enter); until then every paragraph is one logical line.
    bool m_mayHoldLineSeparators = false;
    // The text as loaded, while no change has been made since.
    QString m_loadedText;
    bool m_loadedTextIsCurrent = false;
};

// True when the drag carries files from the file manager.
bool CarriesLocalFiles(const QMimeData *data);

} // namespace quillmar
