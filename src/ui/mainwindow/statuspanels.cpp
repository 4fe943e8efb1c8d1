// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/statuspanels.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace quillmar {

namespace {

// Fills the status bar with three sunken label panels and lends part of it to a run's progress.
// The caret and hint panels sit at the left, and the encoding panel is a permanent widget at the
// right end. StartProgress pins the hint panel's width to make room, StepProgress moves the bar,
// and FinishProgress undoes both. m_progress and m_cancel are null whenever their widget is not in
// the bar, and the methods test for that.
constexpr int CaretPanelWidth = 120;

QLabel *MakePanel(QStatusBar *bar, const char *name) {
    auto *panel = new QLabel(bar);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

StatusBarPanels::StatusBarPanels(QStatusBar *bar)
    : QObject(bar), m_bar(bar), m_caretPanel(MakePanel(bar, "caretPanel")),
      m_hintPanel(MakePanel(bar, "hintPanel")), m_encodingPanel(MakePanel(bar, "encodingPanel")) {
    m_caretPanel->setFixedWidth(CaretPanelWidth);
    m_caretPanel->setAlignment(Qt::AlignCenter);
    // Long hints must not widen the window.
    m_hintPanel->setMinimumWidth(0);
    m_hintPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(m_caretPanel);
    bar->addWidget(m_hintPanel, 1);
    bar->addPermanentWidget(m_encodingPanel);
    m_encodingPanel->hide();
}

void StatusBarPanels::SetEncodingText(const QString &text) {
    m_encodingPanel->setText(text);
    m_encodingPanel->setVisible(!text.isEmpty());
}

QString StatusBarPanels::EncodingText() const {
    return m_encodingPanel->text();
}

void StatusBarPanels::SetCaretText(const QString &text) {
    m_caretPanel->setText(text);
    // Wider when a language's words for line and column need more room.
    const int margins =
        2 * m_caretPanel->frameWidth() + m_caretPanel->fontMetrics().averageCharWidth() * 2;
    // With a frame of 1 and an average character of 7 pixels the margins are 16: a text of 130
    // pixels gives 146, while one of 90 gives 106 and the panel stays at 120.
    m_caretPanel->setFixedWidth(
        qMax(CaretPanelWidth, m_caretPanel->fontMetrics().horizontalAdvance(text) + margins));
}
void StatusBarPanels::SetHintText(const QString &text) {
    m_hintPanel->setText(text);
}
QString StatusBarPanels::CaretText() const {
    return m_caretPanel->text();
}
QString StatusBarPanels::HintText() const {
    return m_hintPanel->text();
}

void StatusBarPanels::StartProgress(int value) {
    // This takes away an earlier cancel button too, so ShowCancelButton has to be called after
    // StartProgress.
    FinishProgress();
    // Sets minimum and maximum alike, from the bar's width at this moment; a later resize does not
    // change it.
    m_hintPanel->setFixedWidth(m_bar->width() / 2);
    m_progress = new QProgressBar(m_bar);
    m_progress->setObjectName(QStringLiteral("RunProgress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(value);
    m_bar->addWidget(m_progress, 1);
    m_progress->show();
}

void StatusBarPanels::StepProgress(int value) {
    if (m_progress)
        m_progress->setValue(value);
}

QPushButton *StatusBarPanels::ShowCancelButton(const QString &text) {
    if (!m_cancel) {
        m_cancel = new QPushButton(m_bar);
        m_cancel->setObjectName(QStringLiteral("CancelLoading"));
        m_bar->addPermanentWidget(m_cancel);
    }
    // A second call during the same run returns the same button with a new text, so connecting it
    // again adds a second connection.
    m_cancel->setText(text);
    m_cancel->show();
    return m_cancel;
}

void StatusBarPanels::FinishProgress() {
    if (m_cancel) {
        // removeWidget only hides the widget and takes it out of the bar; deleting it is a step of
        // its own.
        m_bar->removeWidget(m_cancel);
        m_cancel->deleteLater(); // it may be the sender of the click being handled
        m_cancel = nullptr;
    }
    if (m_progress) {
        m_bar->removeWidget(m_progress);
        delete m_progress;
        m_progress = nullptr;
    }
    m_hintPanel->setMinimumWidth(0);
    m_hintPanel->setMaximumWidth(QWIDGETSIZE_MAX);
}

} // namespace quillmar
