// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace quillmar {

class PageViewPage;
class PageSchemeHandler;

// Call before the application object exists: lets the page view show pages
// of any size from memory (a URL scheme of its own) and share the graphics
// context Qt WebEngine needs. Run as root, the engine's sandbox is switched
// off, which it otherwise refuses to start without.
void PreparePageView();

// The converted page as a browser shows it (Qt WebEngine), beside the text.
// A link followed in it goes to the desktop's browser (LinkActivated);
// within the page (the table of contents) it moves the view. A page shown
// anew keeps the place in it that the caller names.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);
    ~PageView() override;

    // A page made in memory; relative addresses in it go to `base`.
    // `scrollFraction` (0 to 1) is where the view goes once it is loaded.
    void ShowPage(const QString &html, const QUrl &base, double scrollFraction);
    // A written page file.
    void ShowFile(const QString &path, double scrollFraction);

    // Makes the engine's view, if not yet made. The first page shown makes
    // it too, so a window whose page view stays hidden never starts the
    // engine; a window that shows the view from the start makes it before it
    // is shown, as adding it later makes the window system create the
    // window anew (a new native window for its graphics).
    void StartEngine();
    QWebEngineView *View() const { return m_view; }
    // How many pages finished loading, and whether the last one did well.
    int FinishedLoads() const { return m_finishedLoads; }
    bool LastLoadOk() const { return m_lastLoadOk; }

signals:
    void LinkActivated(const QUrl &url);
    void PageLoaded(bool ok);

private:
    void ScrollTo(double fraction);

    QWebEngineView *m_view = nullptr;
    PageViewPage *m_page = nullptr;
    PageSchemeHandler *m_scheme = nullptr;
    double m_scrollFraction = 0;
    int m_finishedLoads = 0;
    bool m_lastLoadOk = false;
    quint64 m_served = 0; // pages handed out through the scheme
};

} // namespace quillmar
