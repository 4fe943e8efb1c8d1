// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace quillmar {

// The main window's status bar: panel 0 (120 pixels, centred) shows the caret
// place, panel 1 the current hint, a panel at the right end the encoding. During a run the hint
// panel gives up the right half of the bar to the run's progress bar.
class StatusBarPanels : public QObject {
    Q_OBJECT
public:
    explicit StatusBarPanels(QStatusBar *bar);

    void SetCaretText(const QString &text);
    void SetHintText(const QString &text);
    QString CaretText() const;
    QString HintText() const;
    // The encoding the loaded file was read in, at the bar's right end;
    // hidden when empty.
    void SetEncodingText(const QString &text);
    QString EncodingText() const;

    // ShowRunProgress: Start replaces any bar left by an earlier run; Step moves
    // the bar; Finish removes it and gives the hint panel its room back.
    void StartProgress(int value);
    void StepProgress(int value);
    void FinishProgress();
    // The bar while a run shows it, else null.
    QProgressBar *ProgressBar() const { return m_progress; }

    // A button beside the progress bar that stops what it shows (a file
    // being loaded); the caller connects it. Hidden by FinishProgress.
    QPushButton *ShowCancelButton(const QString &text);
    QPushButton *CancelButton() const { return m_cancel; }

private:
    QStatusBar *m_bar;
    QLabel *m_caretPanel;
    QLabel *m_hintPanel;
    QLabel *m_encodingPanel;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace quillmar
