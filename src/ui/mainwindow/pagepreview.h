// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/preview/pageconversion.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <future>

namespace quillmar {

class PageView;

// Keeps the page view up to date: a while after the last edit or change of
// an option, the text is converted in memory on a thread of its own (over
// copies, so the user edits on meanwhile) and the view shows the page. A text
// above LiveLimit characters is converted only on request (Refresh), as a
// conversion that long would run after every key.
class PagePreview : public QObject {
    Q_OBJECT
public:
    // `source` reads the window's text, title and options at the moment of a
    // refresh; `place` is the caret's place in the text, 0 to 1; `tooLarge`
    // is the note shown for a page above ShownLimit, given its name and size.
    PagePreview(PageView &view, std::function<PageViewSource()> source,
                std::function<qsizetype()> textLength, std::function<double()> place,
                std::function<QUrl()> base,
                std::function<QString(const QString &name, qint64 bytes)> tooLarge,
                QObject *parent);
    ~PagePreview() override;

    static constexpr qsizetype LiveLimit = 3'000'000;
    // A page larger than this (bytes, or characters of text) is not handed to
    // the engine, which would take minutes and gigabytes for it: the view
    // says so instead, and the browser shows the file.
    static constexpr qint64 ShownLimit = 32'000'000;
    static constexpr int DelayMs = 400;

    // Something the page depends on changed: a refresh after the delay,
    // unless the text is above the live limit.
    void Changed();
    // Converts now, whatever the text's length.
    void Refresh();
    // A conversion wrote this page: the view shows the file itself.
    void ShowWritten(const QString &path);

    bool IsWaiting() const { return m_delay.isActive(); }
    bool IsConverting() const { return m_pending.valid(); }
    int PagesShown() const { return m_pagesShown; }

signals:
    // The view was handed a new page (made in memory or written).
    void PageHandedOver();

private:
    void Start();
    void ShowTooLarge(const QString &name, qint64 bytes);
    void CollectWhenDone();

    PageView &m_view;
    std::function<PageViewSource()> m_source;
    std::function<qsizetype()> m_textLength;
    std::function<double()> m_place;
    std::function<QUrl()> m_base;
    std::function<QString(const QString &, qint64)> m_tooLarge;
    QTimer m_delay;
    QTimer m_poll;
    std::future<QString> m_pending;
    bool m_again = false;   // changed while a conversion was under way
    bool m_dropped = false; // a written page came since the conversion began
    int m_pagesShown = 0;
};

} // namespace quillmar
