// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/pageview.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <unistd.h>

namespace quillmar {

namespace {

const QByteArray SchemeName = QByteArrayLiteral("quillmar-page");
// setHtml hands a page over as a data: address of its UTF-8 bytes, percent
// encoded, which holds 2 MB at most (with room here for its "data:" head).
// Every byte of a letter outside ASCII takes three there.
constexpr qsizetype LargestDataAddress = 2 * 1024 * 1024 - 64;
bool SchemeRegistered = false;

bool FitsADataAddress(const QByteArray &utf8) {
    return utf8.size() <= LargestDataAddress / 3 ||
           (utf8.size() <= LargestDataAddress &&
            utf8.toPercentEncoding().size() <= LargestDataAddress);
}

} // namespace

void PreparePageView() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine describes its graphics set-up on every start; not for users.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QWebEngineUrlScheme scheme(SchemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    SchemeRegistered = true;
}

// Serves the page shown last, from memory.
class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void SetPage(const QByteArray &page) { m_page = page; }
    void requestStarted(QWebEngineUrlRequestJob *job) override {
        auto *buffer = new QBuffer(job);
        buffer->setData(m_page);
        job->reply(QByteArrayLiteral("text/html;charset=UTF-8"), buffer);
    }

private:
    QByteArray m_page;
};

// Links leave for the desktop's browser; moves within the page stay.
class PageViewPage : public QWebEnginePage {
public:
    PageViewPage(QWebEngineProfile *profile, PageView *view)
        : QWebEnginePage(profile, view), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
        if (type != NavigationTypeLinkClicked || !isMainFrame)
            return true;
        if (url.matches(this->url(), QUrl::RemoveFragment) && url.hasFragment())
            return true;
        emit m_view->LinkActivated(url);
        return false;
    }

private:
    PageView *m_view;
};

PageView::PageView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageView::StartEngine() {
    if (m_view)
        return;
    // A profile of its own, kept in memory: nothing of the pages is written.
    auto *profile = new QWebEngineProfile(this);
    if (SchemeRegistered) {
        m_scheme = new PageSchemeHandler(this);
        profile->installUrlSchemeHandler(SchemeName, m_scheme);
    }
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("pageEngineView"));
    m_page = new PageViewPage(profile, this);
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(m_view);
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        ++m_finishedLoads;
        m_lastLoadOk = ok;
        ScrollTo(m_scrollFraction);
        emit PageLoaded(ok);
    });
}

// The page goes before its profile.
PageView::~PageView() {
    if (m_view)
        m_view->setPage(nullptr);
    delete m_page;
}

void PageView::ShowPage(const QString &html, const QUrl &base, double scrollFraction) {
    StartEngine();
    m_scrollFraction = scrollFraction;
    const QByteArray utf8 = html.toUtf8();
    if (!m_scheme || FitsADataAddress(utf8)) {
        m_page->setHtml(html, base);
        return;
    }
    m_scheme->SetPage(utf8);
    m_page->load(QUrl(QString::fromLatin1(SchemeName) + QStringLiteral(":/page/") +
                      QString::number(++m_served) + QStringLiteral(".html")));
}

void PageView::ShowFile(const QString &path, double scrollFraction) {
    StartEngine();
    m_scrollFraction = scrollFraction;
    m_page->load(QUrl::fromLocalFile(path));
}

void PageView::ScrollTo(double fraction) {
    m_page->runJavaScript(
        QStringLiteral("window.scrollTo(0, %1 * Math.max(0, document.documentElement.scrollHeight"
                       " - window.innerHeight));")
            .arg(qBound(0.0, fraction, 1.0)));
}

} // namespace quillmar
