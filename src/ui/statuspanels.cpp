// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statuspanels.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace quillmar {

namespace {

// Runs the status bar: a caret panel, a hint panel and, during a run, a progress bar and a Cancel
// button. StartProgress clears what an earlier run left, so ShowCancelButton has to come after it.
// FinishProgress removes both widgets and gives the hint panel its width back.
constexpr int CaretPanelWidth = 120;

QLabel *MakePanel(QStatusBar *bar, const char *name) {
    auto *panel = new QLabel(bar);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

TStatusPanels::TStatusPanels(QStatusBar *bar)
    : QObject(bar), m_bar(bar), m_caretPanel(MakePanel(bar, "StatusPanel0")),
      m_hintPanel(MakePanel(bar, "StatusPanel1")) {
    m_caretPanel->setFixedWidth(CaretPanelWidth);
    m_caretPanel->setAlignment(Qt::AlignCenter);
    // Long hints must not widen the window.
    m_hintPanel->setMinimumWidth(0);
    m_hintPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(m_caretPanel);
    bar->addWidget(m_hintPanel, 1);
}

void TStatusPanels::SetCaretText(const QString &text) {
    m_caretPanel->setText(text);
    // Wider when a language's words for line and column need more room.
    const int margins =
        2 * m_caretPanel->frameWidth() + m_caretPanel->fontMetrics().averageCharWidth() * 2;
    // Worked out anew for each text, so the panel also shrinks back. With a frame of 1 and
    // characters 7 wide, the margins are 16: a text of 150 gets 166, one of 60 keeps 120.
    m_caretPanel->setFixedWidth(
        qMax(CaretPanelWidth, m_caretPanel->fontMetrics().horizontalAdvance(text) + margins));
}
void TStatusPanels::SetHintText(const QString &text) {
    m_hintPanel->setText(text);
}
QString TStatusPanels::CaretText() const {
    return m_caretPanel->text();
}
QString TStatusPanels::HintText() const {
    return m_hintPanel->text();
}

void TStatusPanels::StartProgress(int value) {
    FinishProgress();
    m_hintPanel->setFixedWidth(m_bar->width() / 2);
    m_progress = new QProgressBar(m_bar);
    m_progress->setObjectName(QStringLiteral("RunProgress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(value);
    m_bar->addWidget(m_progress, 1);
    m_progress->show();
}

void TStatusPanels::StepProgress(int value) {
    // Steps that arrive outside a run are ignored.
    if (m_progress)
        m_progress->setValue(value);
}

QPushButton *TStatusPanels::ShowCancelButton(const QString &text) {
    // Later calls reuse the button and change its text, so a caller that connects to it on each
    // call would be called several times per click.
    if (!m_cancel) {
        m_cancel = new QPushButton(m_bar);
        m_cancel->setObjectName(QStringLiteral("CancelLoading"));
        m_bar->addPermanentWidget(m_cancel);
    }
    m_cancel->setText(text);
    m_cancel->show();
    return m_cancel;
}

void TStatusPanels::FinishProgress() {
    if (m_cancel) {
        m_bar->removeWidget(m_cancel);
        m_cancel->deleteLater(); // it may be the sender of the click being handled
        m_cancel = nullptr;
    }
    if (m_progress) {
        m_bar->removeWidget(m_progress);
        delete m_progress;
        m_progress = nullptr;
    }
    // Undoes setFixedWidth, which had set both the minimum and the maximum.
    m_hintPanel->setMinimumWidth(0);
    m_hintPanel->setMaximumWidth(QWIDGETSIZE_MAX);
}

} // namespace quillmar
