// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/pagepreview.h"

#include "ui/preview/pageview.h"

#include <QFileInfo>

#include <chrono>

namespace quillmar {

// Turns the text into a page on a background thread and hands it to the view, one conversion at a
// time. Changed waits for the delay timer and Refresh skips it; both lead to Start, and a poll
// timer lets CollectWhenDone pick up the result without blocking the window. The m_again flag asks
// for another conversion after the present one, while m_dropped discards a result that a written
// page has overtaken.
PagePreview::PagePreview(PageView &view, std::function<PageViewSource()> source,
                         std::function<qsizetype()> textLength, std::function<double()> place,
                         std::function<QUrl()> base,
                         std::function<QString(const QString &, qint64)> tooLarge, QObject *parent)
    : QObject(parent), m_view(view), m_source(std::move(source)),
      m_textLength(std::move(textLength)), m_place(std::move(place)), m_base(std::move(base)),
      m_tooLarge(std::move(tooLarge)) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(DelayMs);
    connect(&m_delay, &QTimer::timeout, this, &PagePreview::Start);
    m_poll.setInterval(15);
    connect(&m_poll, &QTimer::timeout, this, &PagePreview::CollectWhenDone);
}

// A conversion under way holds only its own copies; it is let finish.
PagePreview::~PagePreview() {
    if (m_pending.valid())
        m_pending.wait();
}

// Each call restarts the single-shot timer, so a burst of typing leads to one conversion after the
// last change. Above LiveLimit a wait already begun is stopped too, leaving the page as it is
// until a refresh or a run.
void PagePreview::Changed() {
    if (m_textLength() > LiveLimit) {
        m_delay.stop();
        return;
    }
    m_delay.start();
}

void PagePreview::Refresh() {
    m_delay.stop();
    if (m_textLength() > ShownLimit) {
        ShowTooLarge(QString(), m_textLength());
        return;
    }
    Start();
}

void PagePreview::ShowTooLarge(const QString &name, qint64 bytes) {
    m_view.ShowPage(m_tooLarge(name, bytes), QUrl(), 0);
    ++m_pagesShown;
    emit PageHandedOver();
}

void PagePreview::ShowWritten(const QString &path) {
    // A delayed refresh still waiting would replace the written page with a converted one.
    m_delay.stop();
    // A conversion under way was of the text before the run: it is not shown.
    m_dropped = m_pending.valid();
    // Left set, it would make CollectWhenDone start another conversion, whose page would then
    // cover the written one.
    m_again = false;
    const qint64 size = QFileInfo(path).size();
    if (size > ShownLimit) {
        ShowTooLarge(path, size);
        return;
    }
    m_view.ShowFile(path, m_place());
    ++m_pagesShown;
    emit PageHandedOver();
}

void PagePreview::Start() {
    // The future stays valid until its result is taken, so a finished but uncollected conversion
    // also counts as under way.
    if (m_pending.valid()) {
        m_again = true;
        return;
    }
    m_again = false;
    m_dropped = false;
    // The source is gathered in the capture, on the calling thread, so the worker never touches
    // the window's widgets.
    m_pending = std::async(std::launch::async,
                           [source = m_source()] { return ConvertForPageView(source); });
    m_poll.start();
}

void PagePreview::CollectWhenDone() {
    using namespace std::chrono_literals;
    // A zero wait only asks whether the result is there; if not, the next poll tick asks again.
    if (m_pending.wait_for(0ms) != std::future_status::ready)
        return;
    m_poll.stop();
    QString page;
    try {
        page = m_pending.get();
    } catch (const std::exception &) {
        // A page that cannot be made leaves the last one shown.
        m_pending = {};
        return;
    }
    // Checked after get(), which leaves the future invalid; before it, Start would merely set
    // m_again once more.
    if (m_again) {
        Start(); // the text changed meanwhile: this page is already old
        return;
    }
    if (m_dropped)
        return;
    m_view.ShowPage(page, m_base(), m_place());
    ++m_pagesShown;
    emit PageHandedOver();
}

} // namespace quillmar
