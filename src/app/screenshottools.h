// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two screenshot tools share: a desktop that shows nothing and the
// wait for the page view's picture.

#include "ui/common/desktop.h"
#include "ui/mainwindow/mainwindow.h"
#if QUILLMAR_PAGE_VIEW
#include "ui/preview/pageview.h"
#endif

#include <QApplication>
#include <QElapsedTimer>

namespace quillmar {

// Nothing pops up while the pictures are taken.
class SilentDesktop : public Desktop {
public:
    void ShowMessage(QWidget * /*parent*/, const QString & /*text*/) override {}
    void OpenUrl(const QUrl & /*url*/) override {}
    void StartProgram(const QString & /*path*/) override {}
    void QuitApplication() override {}
    CompletedPageChoice AskAfterCompletedPage(QWidget * /*parent*/,
                                              const QString & /*page*/) override {
        return CompletedPageChoice::Close;
    }
};

// Lets the page view show the page of the preview's text (at most ten seconds).
inline void WaitForPageView(MainWindow &window) {
#if QUILLMAR_PAGE_VIEW
    PageView *view = window.PageViewPanel();
    const int before = view->FinishedLoads();
    window.RefreshPageView();
    QElapsedTimer waited;
    waited.start();
    while (view->FinishedLoads() == before && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The engine paints its frame a moment after the load.
    QElapsedTimer painted;
    painted.start();
    while (painted.elapsed() < 700)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
#else
    (void)window;
#endif
}

} // namespace quillmar
