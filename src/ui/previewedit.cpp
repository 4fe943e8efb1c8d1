// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/previewedit.h"

#include "ui/linkhighlighter.h"
#include "ui/richtextformats.h"
#include "ui/weblinks.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

namespace quillmar {

namespace {

// Builds the preview editor on QTextEdit, with fixed margins, clickable web addresses and named
// undo steps. Text comes in whole through one of three Set calls, each ending in HistoryCleared,
// so that edits are counted from the new content. A copy of the loaded text can answer PreviewText
// until the document reports its first change. Edits set a pending kind before they touch the
// document, because the undoCommandAdded signal records that kind while the edit runs. Undo and
// redo go through UndoEdit and RedoEdit, which move the recorded kinds along with the document's
// history.
constexpr QChar BeginningOfFrame(0xFDD0);
constexpr QChar EndOfFrame(0xFDD1);

bool EndsLogicalLine(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == BeginningOfFrame ||
           c == EndOfFrame;
}

// A loaded text that the document holds exactly as it is, line breaks aside:
// nothing in it that the document would turn into a break or an object.
bool DocumentKeepsAsIs(QStringView text) {
    for (QChar c : text) {
        // A paragraph separator would read back from the document as "\n", so a text that holds
        // one must not be served from the copy. A "\n" passes, since it reads back unchanged.
        if (EndsLogicalLine(c) || c == u'\r' || c == u'\0' ||
            c == QChar::ObjectReplacementCharacter)
            return false;
    }
    return true;
}

// Line breaks of a loaded text as the document takes them: one break each.
QString WithUnixLineBreaks(const QString &text) {
    if (!text.contains(u'\r'))
        return text;
    QString result = text;
    // Pairs go first: "a\r\nb" becomes "a\nb", while replacing single "\r" first would leave two
    // breaks.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return result;
}

qsizetype LineSeparatorsIn(QStringView text) {
    return text.count(QChar::LineSeparator);
}

} // namespace

bool CarriesLocalFiles(const QMimeData *data) {
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    // One local file among several addresses is enough; a drag of web links alone still goes to
    // QTextEdit.
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

TPreviewEdit::TPreviewEdit(QWidget *parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("RichEdit1"));
    setAcceptRichText(true);
    setLineWrapMode(QTextEdit::NoWrap);
    // Without tracking, moves arrive only while a button is down, and mouseMoveEvent could not
    // show the hand over a link.
    setMouseTracking(true);
    m_highlighter = new TLinkHighlighter(document());
    // Any change, of the text or only of its look, retires the loaded text.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        m_loadedTextIsCurrent = false;
        m_loadedText.clear();
    });
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        m_undoKinds.StepAdded();
        emit UndoStateChanged();
    });
    ApplyPreviewMargins();
}

TPreviewEdit::~TPreviewEdit() = default;

QString TPreviewEdit::PreviewText() const {
    if (m_loadedTextIsCurrent)
        return m_loadedText;
    // The raw text keeps characters such as the no-break space, which toPlainText would turn into
    // a blank.
    QString text = document()->toRawText();
    // The document ends with a paragraph that has no separator of its own.
    for (QChar &c : text) {
        if (EndsLogicalLine(c))
            c = u'\n';
    }
    return text;
}

QString TPreviewEdit::FirstLine() const {
    const QString block = document()->firstBlock().text();
    qsizetype end = 0;
    while (end < block.size() && !EndsLogicalLine(block[end]))
        ++end;
    return block.left(end);
}

void TPreviewEdit::SetPreviewText(const QString &text) {
    ReplaceWithPlainText(WithUnixLineBreaks(text));
    HistoryCleared();
}

// The margins are set before the text comes in: changing them afterwards
// would lay out a large text a second time.
void TPreviewEdit::ReplaceWithPlainText(const QString &text) {
    ApplyPreviewMargins();
    setPlainText(text);
    ApplyPreviewMargins(); // in case the document dropped them with its old content
    RememberLoadedText(text);
}

// Reading a large text back out of the document takes long enough to keep the
// window from repainting; until the first change, the loaded text serves.
void TPreviewEdit::RememberLoadedText(const QString &text) {
    // Has to follow the last change made while loading, since contentsChange drops the copy.
    m_loadedTextIsCurrent = DocumentKeepsAsIs(text);
    m_loadedText = m_loadedTextIsCurrent ? text : QString();
}

void TPreviewEdit::SetPreviewDocument(const QString &text, const QList<TRtfFormatRun> &formats) {
    ReplaceWithPlainText(WithUnixLineBreaks(text));
    if (!formats.isEmpty()) {
        // Formatting a freshly loaded text is not an edit the user could undo.
        document()->setUndoRedoEnabled(false);
        // The runs count in the text as loaded, so it goes in with its "\r\n" pairs and not with
        // the unified breaks.
        ApplyRtfFormats(*document(), text, formats);
        document()->setUndoRedoEnabled(true);
        RememberLoadedText(WithUnixLineBreaks(text)); // the formatting changed only the look
    }
    HistoryCleared();
}

void TPreviewEdit::SetPreviewHtml(const QString &html) {
    setHtml(html);
    HistoryCleared();
    // Set after HistoryCleared, which resets it. A br in the HTML becomes a line separator inside
    // a block.
    m_mayHoldLineSeparators = true;
}

// Makes the same ending as WithEmptyLineAppended, but as an edit: "abc" gets two breaks, "abc\n"
// gets one, and an empty document gets one. The edit block joins them into a single undo step.
void TPreviewEdit::AppendEmptyLine() {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // A text that does not end with a line break gets one before the empty line.
    const bool lastLineEmpty = cursor.block().text().isEmpty();
    cursor.beginEditBlock();
    if (!lastLineEmpty)
        cursor.insertBlock();
    cursor.insertBlock();
    cursor.endEditBlock();
}

void TPreviewEdit::ReplaceFirstLine(const QString &text) {
    QTextCursor cursor(document());
    cursor.setPosition(0);
    // The first line starts at position 0, so its length is also the position where it ends; the
    // break after it stays.
    cursor.setPosition(static_cast<int>(FirstLine().size()), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

TCaretPlace TPreviewEdit::CaretPlace() const {
    const int position = textCursor().selectionStart();
    const QTextBlock block = document()->findBlock(position);
    const QString blockText = block.text();
    const qsizetype inBlock = qMin<qsizetype>(position - block.position(), blockText.size());
    qsizetype line = block.blockNumber();
    qsizetype lineStart = 0;
    if (m_mayHoldLineSeparators) {
        // Visits each block before the caret's, a cost that grows with the text; the flag spares
        // it where no separators are expected.
        for (QTextBlock b = document()->firstBlock(); b.isValid() && b != block; b = b.next())
            line += LineSeparatorsIn(b.text());
        const QStringView before = QStringView(blockText).left(inBlock);
        line += LineSeparatorsIn(before);
        // With no separator before the caret, lastIndexOf gives -1 and the line starts at 0.
        lineStart = before.lastIndexOf(QChar::LineSeparator) + 1;
    }
    return {static_cast<int>(line), static_cast<int>(inBlock - lineStart)};
}

void TPreviewEdit::SetWrapping(bool on) {
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

QColor TPreviewEdit::LinkColor() const {
    return m_highlighter->LinkColor();
}

void TPreviewEdit::SetLinkColor(const QColor &color) {
    m_highlighter->SetLinkColor(color);
}

void TPreviewEdit::ApplyPreviewMargins() {
    QTextFrame *root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // Leaving early matters for more than speed: setting the frame format again would count as a
    // change of the document and retire the loaded text that was just remembered.
    if (format.leftMargin() == 6 && format.rightMargin() == 6 && format.topMargin() == 0)
        return;
    format.setLeftMargin(6);
    format.setRightMargin(6);
    format.setTopMargin(0);
    format.setBottomMargin(0);
    // Asked before the format is set, so that the stacks are cleared only if the format is all
    // they hold; steps of the user stay.
    const bool hadHistory = document()->isUndoAvailable() || document()->isRedoAvailable();
    root->setFrameFormat(format);
    // The frame's format is layout, not an edit of the user's text.
    if (!hadHistory && document()->isUndoAvailable()) {
        document()->clearUndoRedoStacks();
        m_undoKinds.Reset();
    }
}

void TPreviewEdit::CutText() {
    // A named local, so that the kind is still pending when cut() records its step.
    TPendingUndoKind kind(m_undoKinds, TUndoKind::Cut);
    cut();
}

void TPreviewEdit::PasteText() {
    TPendingUndoKind kind(m_undoKinds, TUndoKind::Paste);
    paste();
}

void TPreviewEdit::PasteClipboardAsDocument() {
    TPendingUndoKind kind(m_undoKinds, TUndoKind::Paste);
    QTextCursor cursor(document());
    // The outer edit block spans the insertion and the empty line, so one undo takes both back. It
    // ends while Paste is still pending. With no clipboard data, the empty line is added all the
    // same.
    cursor.beginEditBlock();
    if (const QMimeData *offered = QApplication::clipboard()->mimeData())
        insertFromMimeData(offered);
    AppendEmptyLine();
    cursor.endEditBlock();
}

void TPreviewEdit::UndoEdit() {
    // With nothing to undo, neither the recorded kinds nor the listeners of UndoStateChanged are
    // touched.
    if (!document()->isUndoAvailable())
        return;
    undo();
    m_undoKinds.Undone();
    emit UndoStateChanged();
}

void TPreviewEdit::RedoEdit() {
    if (!document()->isRedoAvailable())
        return;
    redo();
    m_undoKinds.Redone();
    emit UndoStateChanged();
}

QUrl TPreviewEdit::WebAddressAt(const QPoint &viewportPoint) const {
    // Hit testing works in document coordinates, so the scrolled distance is added to the viewport
    // point.
    const QPointF documentPoint =
        viewportPoint + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int position = document()->documentLayout()->hitTest(documentPoint, Qt::ExactHit);
    // An exact hit test gives -1 for a point beside the text, so the blank area next to a link is
    // not part of it.
    if (position < 0)
        return QUrl();
    const QTextBlock block = document()->findBlock(position);
    const QString text = block.text();
    const qsizetype inBlock = position - block.position();
    for (const TWebAddress &address : FindWebAddresses(text)) {
        // A hit is a position between characters, so the end counts too: an address at 4 with
        // length 10 takes hits from 4 to 14.
        if (inBlock >= address.start && inBlock <= address.start + address.length)
            return WebAddressUrl(QStringView(text).mid(address.start, address.length));
    }
    return QUrl();
}

void TPreviewEdit::keyPressEvent(QKeyEvent *event) {
    const QKeySequence pressed(event->keyCombination());
    // Caught before QTextEdit sees the key; its own undo would leave the recorded kinds behind.
    if (event->matches(QKeySequence::Undo)) {
        UndoEdit();
        event->accept();
        return;
    }
    // Ctrl+Y is tested by itself because the standard redo shortcut differs between platforms.
    if (event->matches(QKeySequence::Redo) || pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)) {
        RedoEdit();
        event->accept();
        return;
    }
    // Shift with Enter makes QTextEdit insert a line separator instead of a new block, so
    // CaretPlace has to look for them from now on.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ShiftModifier))
        m_mayHoldLineSeparators = true;
    TPendingUndoKind kind(m_undoKinds, KindOfKey(event));
    QTextEdit::keyPressEvent(event);
}

TUndoKind TPreviewEdit::KindOfKey(const QKeyEvent *event) const {
    // Cut is tested before the delete keys: where Shift+Delete is a standard cut shortcut, the key
    // test below would call it Delete.
    if (event->matches(QKeySequence::Cut))
        return TUndoKind::Cut;
    if (event->matches(QKeySequence::Paste))
        return TUndoKind::Paste;
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                         event->matches(QKeySequence::DeleteStartOfWord) ||
                         event->matches(QKeySequence::DeleteEndOfWord) ||
                         event->matches(QKeySequence::DeleteEndOfLine) ||
                         event->matches(QKeySequence::DeleteCompleteLine);
    if (deletes)
        return TUndoKind::Delete;
    // Keys without text, such as the arrows, give None. The kind matters only if the key press
    // records an undo step.
    return event->text().isEmpty() ? TUndoKind::None : TUndoKind::Typing;
}

void TPreviewEdit::mousePressEvent(QMouseEvent *event) {
    m_pressPoint = event->position().toPoint();
    QTextEdit::mousePressEvent(event);
}

void TPreviewEdit::mouseMoveEvent(QMouseEvent *event) {
    QTextEdit::mouseMoveEvent(event);
    // While a button is held, the pointer may be dragging out a selection, so its shape is left
    // alone.
    if (event->buttons() == Qt::NoButton) {
        const bool overLink = !WebAddressAt(event->position().toPoint()).isEmpty();
        viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
}

void TPreviewEdit::mouseReleaseEvent(QMouseEvent *event) {
    QTextEdit::mouseReleaseEvent(event);
    // Tested after QTextEdit has handled the release, when the selection is up to date; selecting
    // part of an address must not open it.
    if (event->button() != Qt::LeftButton || textCursor().hasSelection())
        return;
    const QPoint point = event->position().toPoint();
    // A slightly unsteady click still counts: 3 pixels across and 4 down make 7, below a drag
    // distance of 10.
    if ((point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        return;
    const QUrl url = WebAddressAt(point);
    if (!url.isEmpty())
        emit WebAddressClicked(url);
}

void TPreviewEdit::contextMenuEvent(QContextMenuEvent *event) {
    // Until a menu has been set, the standard one of QTextEdit appears.
    if (!m_contextMenu) {
        QTextEdit::contextMenuEvent(event);
        return;
    }
    m_contextMenu->exec(event->globalPos());
}

void TPreviewEdit::dragEnterEvent(QDragEnterEvent *event) {
    if (CarriesLocalFiles(event->mimeData())) {
        event->ignore(); // the main window opens dropped files
        return;
    }
    QTextEdit::dragEnterEvent(event);
}

void TPreviewEdit::dragMoveEvent(QDragMoveEvent *event) {
    if (CarriesLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QTextEdit::dragMoveEvent(event);
}

void TPreviewEdit::dropEvent(QDropEvent *event) {
    if (CarriesLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    TPendingUndoKind kind(m_undoKinds, TUndoKind::DragDrop);
    QTextEdit::dropEvent(event);
}

void TPreviewEdit::insertFromMimeData(const QMimeData *source) {
    // Paste and drop both come through here, and rich text can bring line separators with it.
    if (source && source->hasHtml() && acceptRichText())
        m_mayHoldLineSeparators = true;
    QTextEdit::insertFromMimeData(source);
}

// Brings the editor's own state in line after new content has come in. It does not clear the
// document's stacks; the callers' setPlainText or setHtml has done that.
void TPreviewEdit::HistoryCleared() {
    m_mayHoldLineSeparators = false;
    ApplyPreviewMargins();
    m_undoKinds.Reset();
    // A text put in whole is the state edits are counted from.
    document()->setModified(false);
    emit UndoStateChanged();
}

} // namespace quillmar
