// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/previewedit.h"

#include "ui/preview/blocklines.h"
#include "ui/preview/previewloading.h"
#include "ui/preview/richtextformats.h"
#include "ui/preview/weblinks.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>

namespace quillmar {

namespace {

constexpr QChar BeginningOfFrame(0xFDD0);
constexpr QChar EndOfFrame(0xFDD1);

bool EndsLogicalLine(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == BeginningOfFrame ||
           c == EndOfFrame;
}

qsizetype LineSeparatorsIn(QStringView text) {
    return text.count(QChar::LineSeparator);
}

// The text keeps 6 pixels from the left and right edges and touches the top.
constexpr int SideMargin = 6;

// Lines per block of a text loaded in steps. The document's costs go by
// blocks: each one put in, and each one visited again when the width changes;
// laying out the few blocks in view, or the one being typed in, stays instant.
constexpr int LoadedLinesPerBlock = 64;

} // namespace

bool CarriesLocalFiles(const QMimeData *data) {
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

PreviewEdit::PreviewEdit(QWidget *parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("previewEdit"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setMouseTracking(true);
    // The side margins are the viewport's, painted in the page's colour; the
    // document itself has none, so the first line touches the top.
    setViewportMargins(SideMargin, 0, SideMargin, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    ShowDocument(NewDocument());
}

// Every document the preview shows is its own child, never its editing
// control's, so that showing another one does not delete the one shown before.
QTextDocument *PreviewEdit::NewDocument() {
    auto *document = new QTextDocument(this);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(font());
    document->setDocumentMargin(0);
    // Any change, of the text or only of its look, retires the loaded text;
    // the links of the lines it touched are marked again.
    connect(document, &QTextDocument::contentsChange, this,
            [this, document](int from, int, int charsAdded) {
                if (document != this->document() || IsLoading())
                    return;
                m_loadedTextIsCurrent = false;
                m_loadedText.clear();
                m_highlighter.TextChanged(*document, from, charsAdded);
            });
    connect(document, &QTextDocument::undoCommandAdded, this, [this, document] {
        if (document != this->document())
            return;
        m_undoKinds.StepAdded();
        emit UndoStateChanged();
    });
    document->clearUndoRedoStacks(); // its margins are no edit
    return document;
}

void PreviewEdit::ShowDocument(QTextDocument *document) {
    setDocument(document);
    ApplyPreviewMargins();
}

PreviewEdit::~PreviewEdit() = default;

QString PreviewEdit::PreviewText() const {
    if (m_loadedTextIsCurrent)
        return m_loadedText;
    QString text = document()->toRawText();
    // The document ends with a paragraph that has no separator of its own.
    for (QChar &c : text) {
        if (EndsLogicalLine(c))
            c = u'\n';
    }
    return text;
}

QString PreviewEdit::LeadingText(qsizetype length) const {
    if (m_loadedTextIsCurrent)
        return m_loadedText.left(length);
    QString text;
    for (QTextBlock block = document()->firstBlock(); block.isValid() && text.size() < length;
         block = block.next()) {
        if (block != document()->firstBlock())
            text += u'\n';
        text += block.text();
    }
    text.truncate(length);
    for (QChar &c : text) {
        if (EndsLogicalLine(c))
            c = u'\n';
    }
    return text;
}

QString PreviewEdit::FirstLine() const {
    const QString block = document()->firstBlock().text();
    qsizetype end = 0;
    while (end < block.size() && !EndsLogicalLine(block[end]))
        ++end;
    return block.left(end);
}

void PreviewEdit::SetPreviewText(const QString &text) {
    const PreparedPreviewText prepared = PrepareForPreview(text);
    ReplaceWithPlainText(prepared.shown);
    RememberLoadedText(prepared.shown, prepared.keptAsIs);
    HistoryCleared();
}

// The margins are set before the text comes in: changing them afterwards
// would lay out a large text a second time.
void PreviewEdit::ReplaceWithPlainText(const QString &text) {
    ApplyPreviewMargins();
    setPlainText(text);
    ApplyPreviewMargins(); // in case the document dropped them with its old content
}

// Reading a large text back out of the document takes long enough to keep the
// window from repainting; until the first change, the loaded text serves.
void PreviewEdit::RememberLoadedText(const QString &text, bool documentKeepsAsIs) {
    m_loadedTextIsCurrent = documentKeepsAsIs;
    m_loadedText = documentKeepsAsIs ? text : QString();
}

void PreviewEdit::SetPreviewDocument(const QString &text, const QList<RtfFormatRun> &formats) {
    const PreparedPreviewText prepared = PrepareForPreview(text, formats);
    ReplaceWithPlainText(prepared.shown);
    if (!formats.isEmpty()) {
        // Formatting a freshly loaded text is not an edit the user could undo.
        document()->setUndoRedoEnabled(false);
        ApplyRtfFormats(*document(), prepared.source, formats);
        document()->setUndoRedoEnabled(true);
    }
    // The formatting changed only the look.
    RememberLoadedText(prepared.shown, prepared.keptAsIs);
    HistoryCleared();
}

void PreviewEdit::SetPreviewHtml(const QString &html) {
    ReplaceWithPlainText(QString());
    QTextCursor(document()).insertFragment(QTextDocumentFragment::fromHtml(html, document()));
    document()->clearUndoRedoStacks();
    HistoryCleared();
    m_mayHoldLineSeparators = true;
}

void PreviewEdit::BeginLoading() {
    if (IsLoading())
        CancelLoading();
    m_previousCursor = textCursor();
    m_previousScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    m_previousDocument = document();
    QTextDocument *loading = NewDocument();
    // Putting the text in is no edit the user could undo.
    loading->setUndoRedoEnabled(false);
    ShowDocument(loading);
    m_loadCursor = QTextCursor(loading);
}

void PreviewEdit::AppendLoadedText(QStringView part) {
    m_loadCursor.movePosition(QTextCursor::End);
    const QTextBlock first = m_loadCursor.block();
    const QString grouped = WithLinesGrouped(part, LoadedLinesPerBlock);
    m_loadCursor.insertText(grouped);
    RememberLineSeparators(first, grouped);
}

void PreviewEdit::FinishLoading(const PreparedPreviewText &text) {
    QTextDocument *loaded = document();
    if (!text.formats.isEmpty())
        ApplyRtfFormats(*loaded, text.source, text.formats);
    m_loadCursor = QTextCursor();
    m_previousCursor = QTextCursor();
    delete m_previousDocument.data();
    loaded->setUndoRedoEnabled(true);
    RememberLoadedText(text.shown, text.keptAsIs);
    HistoryCleared();
    m_mayHoldLineSeparators = true; // the lines were put in grouped
}

void PreviewEdit::CancelLoading() {
    if (!IsLoading())
        return;
    QTextDocument *loading = document();
    QTextDocument *previous = m_previousDocument.data();
    m_previousDocument.clear();
    m_loadCursor = QTextCursor();
    ShowDocument(previous);
    setTextCursor(m_previousCursor);
    m_previousCursor = QTextCursor();
    horizontalScrollBar()->setValue(m_previousScroll.x());
    verticalScrollBar()->setValue(m_previousScroll.y());
    delete loading;
    emit UndoStateChanged();
}

void PreviewEdit::AppendEmptyLine() {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // A text that does not end with a line break gets one before the empty line.
    const QString lastBlock = cursor.block().text();
    const bool lastLineEmpty = lastBlock.isEmpty() || lastBlock.endsWith(QChar::LineSeparator);
    cursor.beginEditBlock();
    if (!lastLineEmpty)
        cursor.insertBlock();
    cursor.insertBlock();
    cursor.endEditBlock();
}

void PreviewEdit::ReplaceFirstLine(const QString &text) {
    QTextCursor cursor(document());
    cursor.setPosition(0);
    cursor.setPosition(static_cast<int>(FirstLine().size()), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

TextPosition PreviewEdit::CaretPlace() const {
    const int position = textCursor().selectionStart();
    const QTextBlock block = document()->findBlock(position);
    const QString blockText = block.text();
    const qsizetype inBlock = qMin<qsizetype>(position - block.position(), blockText.size());
    qsizetype line = block.blockNumber();
    qsizetype lineStart = 0;
    if (m_mayHoldLineSeparators) {
        line += LineSeparatorsBefore(block);
        const QStringView before = QStringView(blockText).left(inBlock);
        line += LineSeparatorsIn(before);
        lineStart = before.lastIndexOf(QChar::LineSeparator) + 1;
    }
    return {static_cast<int>(line), static_cast<int>(inBlock - lineStart)};
}

void PreviewEdit::SetWrapping(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

QColor PreviewEdit::LinkColor() const {
    return m_highlighter.LinkColor();
}

void PreviewEdit::SetLinkColor(const QColor &color) {
    m_highlighter.SetLinkColor(color);
    MarkShownLinks();
}

void PreviewEdit::MarkShownLinks() {
    const int bottom = viewport()->height();
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        m_highlighter.MarkBlock(*document(), block);
        if (blockBoundingGeometry(block).translated(offset).bottom() >= bottom)
            break;
    }
}

void PreviewEdit::paintEvent(QPaintEvent *event) {
    MarkShownLinks();
    QPlainTextEdit::paintEvent(event);
}

// The document records the margins too, for whoever reads its format; the
// plain-text layout keeps them through the viewport's margins.
void PreviewEdit::ApplyPreviewMargins() {
    QTextFrame *root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (format.leftMargin() == 6 && format.rightMargin() == 6 && format.topMargin() == 0)
        return;
    format.setLeftMargin(6);
    format.setRightMargin(6);
    format.setTopMargin(0);
    format.setBottomMargin(0);
    const bool hadHistory = document()->isUndoAvailable() || document()->isRedoAvailable();
    root->setFrameFormat(format);
    // The frame's format is layout, not an edit of the user's text.
    if (!hadHistory && document()->isUndoAvailable()) {
        document()->clearUndoRedoStacks();
        m_undoKinds.Reset();
    }
}

void PreviewEdit::CutText() {
    PendingUndoKind kind(m_undoKinds, UndoStepKind::Cut);
    cut();
}

void PreviewEdit::PasteText() {
    PendingUndoKind kind(m_undoKinds, UndoStepKind::Paste);
    paste();
}

void PreviewEdit::PasteClipboardAsDocument() {
    PendingUndoKind kind(m_undoKinds, UndoStepKind::Paste);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    if (const QMimeData *offered = QApplication::clipboard()->mimeData())
        insertFromMimeData(offered);
    AppendEmptyLine();
    cursor.endEditBlock();
}

void PreviewEdit::UndoEdit() {
    if (!document()->isUndoAvailable())
        return;
    undo();
    m_undoKinds.Undone();
    emit UndoStateChanged();
}

void PreviewEdit::RedoEdit() {
    if (!document()->isRedoAvailable())
        return;
    redo();
    m_undoKinds.Redone();
    emit UndoStateChanged();
}

QUrl PreviewEdit::WebAddressAt(const QPoint &viewportPoint) const {
    const QTextCursor cursor = cursorForPosition(viewportPoint);
    // Only a point on the text itself, not beside or below it, hits an address.
    const QRect caret = cursorRect(cursor);
    if (viewportPoint.y() < caret.top() || viewportPoint.y() > caret.bottom() ||
        qAbs(viewportPoint.x() - caret.x()) > fontMetrics().averageCharWidth())
        return QUrl();
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const qsizetype inBlock = cursor.positionInBlock();
    for (const WebAddress &address : FindWebAddresses(text)) {
        if (inBlock >= address.start && inBlock <= address.start + address.length)
            return WebAddressUrl(QStringView(text).mid(address.start, address.length));
    }
    return QUrl();
}

void PreviewEdit::keyPressEvent(QKeyEvent *event) {
    const QKeySequence pressed(event->keyCombination());
    if (event->matches(QKeySequence::Undo)) {
        UndoEdit();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Redo) || pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)) {
        RedoEdit();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ShiftModifier))
        m_mayHoldLineSeparators = true;
    PendingUndoKind kind(m_undoKinds, KindOfKey(event));
    QPlainTextEdit::keyPressEvent(event);
}

UndoStepKind PreviewEdit::KindOfKey(const QKeyEvent *event) const {
    if (event->matches(QKeySequence::Cut))
        return UndoStepKind::Cut;
    if (event->matches(QKeySequence::Paste))
        return UndoStepKind::Paste;
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                         event->matches(QKeySequence::DeleteStartOfWord) ||
                         event->matches(QKeySequence::DeleteEndOfWord) ||
                         event->matches(QKeySequence::DeleteEndOfLine) ||
                         event->matches(QKeySequence::DeleteCompleteLine);
    if (deletes)
        return UndoStepKind::Delete;
    return event->text().isEmpty() ? UndoStepKind::None : UndoStepKind::Typing;
}

void PreviewEdit::mousePressEvent(QMouseEvent *event) {
    m_pressPoint = event->position().toPoint();
    if (!IsTripleClickAt(m_pressPoint) || !m_mayHoldLineSeparators) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    // The editor's triple click takes the whole block, which holds several
    // lines of a loaded text, and scrolls to its end; the user meant the line
    // under the pointer, where it is.
    const int pressed = cursorForPosition(m_pressPoint).position();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QPlainTextEdit::mousePressEvent(event);
    if (!textCursor().hasSelection())
        return;
    SelectLineAt(pressed);
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
}

void PreviewEdit::mouseDoubleClickEvent(QMouseEvent *event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    m_doubleClickTime.start();
    m_doubleClickPoint = event->position().toPoint();
}

bool PreviewEdit::IsTripleClickAt(const QPoint &point) const {
    return m_doubleClickTime.isValid() &&
           !m_doubleClickTime.hasExpired(QApplication::doubleClickInterval()) &&
           (point - m_doubleClickPoint).manhattanLength() < QApplication::startDragDistance();
}

// Selects the logical line around `position` with the break that ends it.
void PreviewEdit::SelectLineAt(int position) {
    const QTextBlock block = document()->findBlock(position);
    const QString text = block.text();
    const qsizetype inBlock = position - block.position();
    const qsizetype start =
        inBlock > 0 ? text.lastIndexOf(QChar::LineSeparator, inBlock - 1) + 1 : 0;
    const qsizetype separator = text.indexOf(QChar::LineSeparator, inBlock);
    const qsizetype end = separator >= 0 ? separator + 1 : text.size();
    QTextCursor cursor(document());
    cursor.setPosition(block.position() + static_cast<int>(start));
    cursor.setPosition(block.position() + static_cast<int>(end), QTextCursor::KeepAnchor);
    if (separator < 0 && block.next().isValid())
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void PreviewEdit::mouseMoveEvent(QMouseEvent *event) {
    QPlainTextEdit::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton) {
        const bool overLink = !WebAddressAt(event->position().toPoint()).isEmpty();
        viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
}

void PreviewEdit::mouseReleaseEvent(QMouseEvent *event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || textCursor().hasSelection())
        return;
    const QPoint point = event->position().toPoint();
    if ((point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        return;
    const QUrl url = WebAddressAt(point);
    if (!url.isEmpty())
        emit WebAddressClicked(url);
}

void PreviewEdit::contextMenuEvent(QContextMenuEvent *event) {
    if (!m_contextMenu) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    m_contextMenu->exec(event->globalPos());
}

void PreviewEdit::dragEnterEvent(QDragEnterEvent *event) {
    if (CarriesLocalFiles(event->mimeData())) {
        event->ignore(); // the main window opens dropped files
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void PreviewEdit::dragMoveEvent(QDragMoveEvent *event) {
    if (CarriesLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void PreviewEdit::dropEvent(QDropEvent *event) {
    if (CarriesLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    PendingUndoKind kind(m_undoKinds, UndoStepKind::DragDrop);
    QPlainTextEdit::dropEvent(event);
}

// Rich text keeps its character formats, as the plain-text editor's own paste
// would not.
void PreviewEdit::insertFromMimeData(const QMimeData *source) {
    if (!source || !source->hasHtml()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    m_mayHoldLineSeparators = true;
    QTextCursor cursor = textCursor();
    cursor.insertFragment(QTextDocumentFragment::fromHtml(source->html(), document()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void PreviewEdit::HistoryCleared() {
    m_mayHoldLineSeparators = false;
    ApplyPreviewMargins();
    m_undoKinds.Reset();
    // A text put in whole is the state edits are counted from.
    document()->setModified(false);
    emit UndoStateChanged();
    MarkShownLinks();
}

} // namespace quillmar
