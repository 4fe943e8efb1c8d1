// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/findbar.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <utility>

namespace quillmar {

namespace {

// The captions are left to RetranslateUi. Auto-default is off because Enter in the two boxes
// already has its own action; in a dialog, an auto-default button could be pressed by it as well.
QPushButton *MakeButton(QWidget *parent, const char *name) {
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The bar keeps only a reference to the editor, so the editor must outlive it. m_replaceRow has to
// be declared before the widgets that take it as their parent, since members are initialised in
// the order of declaration.
FindBar::FindBar(QPlainTextEdit &editor, QWidget *parent)
    : QWidget(parent), m_editor(editor), m_findLabel(new QLabel(this)), m_find(new QLineEdit(this)),
      m_next(MakeButton(this, "findNextButton")),
      m_previous(MakeButton(this, "findPreviousButton")), m_matchCase(new QCheckBox(this)),
      m_status(new QLabel(this)), m_close(new QToolButton(this)), m_replaceRow(new QWidget(this)),
      m_replaceLabel(new QLabel(m_replaceRow)), m_replace(new QLineEdit(m_replaceRow)),
      m_replaceOne(MakeButton(m_replaceRow, "replaceButton")),
      m_replaceAll(MakeButton(m_replaceRow, "replaceAllButton")) {
    setObjectName(QStringLiteral("findBar"));
    m_find->setObjectName(QStringLiteral("findEdit"));
    m_replace->setObjectName(QStringLiteral("replaceEdit"));
    m_matchCase->setObjectName(QStringLiteral("matchCaseBox"));
    m_status->setObjectName(QStringLiteral("findStatus"));
    m_close->setObjectName(QStringLiteral("closeFindButton"));
    m_close->setAutoRaise(true);
    m_findLabel->setBuddy(m_find);
    m_replaceLabel->setBuddy(m_replace);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 2, 0, 0);
    auto *findRow = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{m_find, m_next, m_previous, m_matchCase})
        findRow->addWidget(w);
    // The stretch gives the status all the spare width, which pushes the close button to the far
    // edge.
    findRow->addWidget(m_status, 1);
    findRow->addWidget(m_close);
    grid->addWidget(m_findLabel, 0, 0);
    grid->addLayout(findRow, 0, 1);
    auto *replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->addWidget(m_replace);
    replaceRow->addWidget(m_replaceOne);
    replaceRow->addWidget(m_replaceAll);
    replaceRow->addStretch(1);
    // Adding the label to the grid makes it a child of the bar instead of m_replaceRow, so hiding
    // the row does not hide it. The labels share column 0 to keep both boxes aligned.
    grid->addWidget(m_replaceLabel, 1, 0);
    grid->addWidget(m_replaceRow, 1, 1);
    m_find->setMinimumWidth(200);
    m_replace->setMinimumWidth(200);

    connect(m_find, &QLineEdit::returnPressed, this, &FindBar::FindNext);
    // textEdited comes only from the user's typing, not from setText, so Show clears the status
    // itself.
    connect(m_find, &QLineEdit::textEdited, m_status, &QLabel::clear);
    connect(m_next, &QPushButton::clicked, this, &FindBar::FindNext);
    connect(m_previous, &QPushButton::clicked, this, &FindBar::FindPrevious);
    connect(m_replace, &QLineEdit::returnPressed, this, &FindBar::ReplaceCurrent);
    connect(m_replaceOne, &QPushButton::clicked, this, &FindBar::ReplaceCurrent);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindBar::ReplaceAll);
    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        m_editor.setFocus();
    });
    RetranslateUi();
    // Without an explicit hide, the bar would appear together with its parent.
    hide();
}

void FindBar::RetranslateUi() {
    // The access letters share the window's set with its menus and labels.
    m_findLabel->setText(tr("Fi&nd:"));
    m_next->setText(tr("Ne&xt"));
    m_previous->setText(tr("Pre&vious"));
    m_matchCase->setText(tr("Match &case"));
    m_close->setText(tr("Close"));
    m_close->setToolTip(tr("Close"));
    m_replaceLabel->setText(tr("Replace wit&h:"));
    m_replaceOne->setText(tr("&Replace"));
    m_replaceAll->setText(tr("Replace &all"));
    // A message already shown is in the old language and is not kept in a form that could be
    // translated again.
    m_status->clear();
    // Screen readers name each box after its label, without the marks.
    for (const auto &[label, box] : {std::pair{m_findLabel, m_find}, {m_replaceLabel, m_replace}})
        box->setAccessibleName(label->text().remove(u'&').remove(u':'));
}

void FindBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// Keys the focused child leaves unhandled arrive here. Escape stays accepted and so stops here;
// the base class passes the others on to the parent.
void FindBar::keyPressEvent(QKeyEvent *event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    hide();
    m_editor.setFocus();
}

void FindBar::ShowFind() {
    Show(false);
}

void FindBar::ShowReplace() {
    Show(true);
}

void FindBar::Show(bool withReplace) {
    // selectedText gives a block's end as U+2029, not as a newline, and one block may hold several
    // lines split by U+2028, so both are tested. When the selection is unsuitable, the previous
    // search text stays.
    const QString selected = m_editor.textCursor().selectedText();
    // A selection of one line is what the user wants to find; a longer one is not.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) &&
        !selected.contains(QChar::LineSeparator))
        m_find->setText(selected);
    m_replaceRow->setVisible(withReplace);
    m_replaceLabel->setVisible(withReplace);
    m_status->clear();
    show();
    m_find->setFocus();
    m_find->selectAll();
}

QTextDocument::FindFlags FindBar::CaseFlags() const {
    return m_matchCase->isChecked() ? QTextDocument::FindCaseSensitively
                                    : QTextDocument::FindFlags();
}

bool FindBar::FindNext() {
    return Find(CaseFlags());
}

bool FindBar::FindPrevious() {
    return Find(CaseFlags() | QTextDocument::FindBackward);
}

bool FindBar::Find(QTextDocument::FindFlags flags) {
    if (m_find->text().isEmpty()) {
        if (isHidden())
            Show(m_replaceRow->isVisible());
        return false;
    }
    QTextDocument &document = *m_editor.document();
    // A forward search starts at the selection's end and a backward one at its start, so repeating
    // it leaves the match now selected.
    QTextCursor found = document.find(m_find->text(), m_editor.textCursor(), flags);
    if (found.isNull()) {
        // Round the end (or the start) of the text.
        QTextCursor from(&document);
        if (flags & QTextDocument::FindBackward)
            from.movePosition(QTextCursor::End);
        // This second pass covers the whole text, so a sole match that is already selected is
        // found again. In "ab ab" with the last "ab" selected (3 to 5), the first pass finds
        // nothing and this one selects 0 to 2.
        found = document.find(m_find->text(), from, flags);
    }
    if (found.isNull()) {
        m_status->setText(tr("No match"));
        return false;
    }
    m_status->clear();
    m_editor.setTextCursor(found);
    m_editor.ensureCursorVisible();
    return true;
}

bool FindBar::SelectionIsMatch() const {
    const QString selected = m_editor.textCursor().selectedText();
    const Qt::CaseSensitivity sensitivity =
        m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return !selected.isEmpty() && selected.compare(m_find->text(), sensitivity) == 0;
}

// When the selection is no match, the first call only selects one and the next call replaces it.
// After a replacement the caret stands behind the new text, so the search goes on from there.
void FindBar::ReplaceCurrent() {
    if (m_editor.isReadOnly())
        return;
    if (SelectionIsMatch())
        m_editor.textCursor().insertText(m_replace->text());
    FindNext();
}

int FindBar::ReplaceAll() {
    if (m_editor.isReadOnly() || m_find->text().isEmpty())
        return 0;
    QTextDocument &document = *m_editor.document();
    // This cursor changes nothing itself; its edit block joins the insertions made through the
    // other cursors into one undo step.
    QTextCursor edit(&document);
    edit.beginEditBlock();
    int count = 0;
    QTextCursor found = document.find(m_find->text(), 0, CaseFlags());
    while (!found.isNull()) {
        found.insertText(m_replace->text());
        ++count;
        // Searching on from behind the inserted text, without wrapping, keeps replacements from
        // being replaced again, so the loop ends. Replacing "a" with "aa" in "aba" gives "aaba",
        // then "aabaa", and a count of 2.
        found = document.find(m_find->text(), found, CaseFlags());
    }
    edit.endEditBlock();
    m_status->setText(count == 0 ? tr("No match") : tr("Replaced: %1").arg(count));
    return count;
}

} // namespace quillmar
