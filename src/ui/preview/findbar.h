// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextDocument>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace quillmar {

// Find and Replace under the preview: a row with the text to find (Ctrl+F)
// and, for Replace (Ctrl+H), a row with its replacement. A search starts at
// the caret and goes round the end of the text; Escape in the bar closes it
// and gives the focus back to the preview.
class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(QPlainTextEdit &editor, QWidget *parent);

    // Shows the bar with the find row (and the replace row), the preview's
    // selected text of one line as the text to find, its box focused.
    void ShowFind();
    void ShowReplace();
    // Selects the next (or previous) match; false, with "No match" shown,
    // when the text has none. Opens the find row when there is nothing to find.
    bool FindNext();
    bool FindPrevious();
    // Replaces the selected match, if it is one, and selects the next.
    void ReplaceCurrent();
    // Replaces every match as one undoable step; the number replaced.
    int ReplaceAll();

    QLineEdit *FindEdit() const { return m_find; }
    QLineEdit *ReplaceEdit() const { return m_replace; }
    QCheckBox *MatchCaseBox() const { return m_matchCase; }
    QLabel *StatusLabel() const { return m_status; }

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Show(bool withReplace);
    bool Find(QTextDocument::FindFlags flags);
    bool SelectionIsMatch() const;
    QTextDocument::FindFlags CaseFlags() const;
    void RetranslateUi();

    QPlainTextEdit &m_editor;
    QLabel *m_findLabel;
    QLineEdit *m_find;
    QPushButton *m_next;
    QPushButton *m_previous;
    QCheckBox *m_matchCase;
    QLabel *m_status;
    QToolButton *m_close;
    QWidget *m_replaceRow;
    QLabel *m_replaceLabel;
    QLineEdit *m_replace;
    QPushButton *m_replaceOne;
    QPushButton *m_replaceAll;
};

} // namespace quillmar
