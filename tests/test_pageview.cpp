// SPDX-License-Identifier: GPL-3.0-or-later
// The page view beside the text: the page a browser would show, converted in
// memory while the user types, the written page after a run, links handed to
// the desktop, long texts on request, and no engine for a hidden view.

#include "test_mainwindow_support.h"

#include "ui/mainwindow/pagepreview.h"
#include "ui/preview/pageview.h"
#include "ui/preview/previewedit.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QSplitter>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

void WithPageView(ConversionOptions &o) {
    o.ConfirmHeading = false;
    o.ViewResults = false;
    o.Library = false;
    o.ConvertLinks = true;
}

// A window whose page view is shown, as at a user's first start.
struct PageViewWindow {
    PageViewWindow() : fixture(WithPageView) {
        // The fixture's window has it hidden; this one shows it from the start.
        fixture.window.reset();
        fixture.app.State.Window.PageView = 1;
        fixture.window = std::make_unique<MainWindow>(fixture.app, fixture.desktop);
        fixture.window->show();
    }
    PageView &View() const { return *fixture.window->PageViewPanel(); }
    WindowFixture fixture;
};

// The page's HTML as the engine has it now.
QString EngineHtml(PageView &view) {
    QString html;
    bool done = false;
    view.View()->page()->toHtml([&](const QString &result) {
        html = result;
        done = true;
    });
    for (int i = 0; i < 500 && !done; ++i)
        QTest::qWait(10);
    return html;
}

QStringList FolderEntries(const QString &path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestPageView : public QObject {
    Q_OBJECT
private slots:
    void viewStandsBesideTheText();
    void typedTextShowsAsAPageWithoutAFile();
    void writtenPageShowsAfterAConversion();
    void linkGoesToTheDesktopsBrowser();
    void longTextWaitsForARefresh();
    void pageOfAnyScriptShowsBelowTheLiveLimit();
    void hiddenViewStartsNoEngine();
    void pageTooLargeIsNamedNotLoaded();
    void pageOpensNearTheCaretsPlace_data();
    void pageOpensNearTheCaretsPlace();
};

void TestPageView::viewStandsBesideTheText() {
    PageViewWindow w;
    auto *splitter = w.fixture.window->findChild<QSplitter *>(QStringLiteral("pageSplitter"));
    QVERIFY(splitter);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(w.View().parentWidget(), splitter->widget(1)); // in its "Page" group
    QVERIFY(w.View().isVisible());
    QVERIFY(w.View().View()); // made before the window was shown
    // The View menu hides it and shows it again; the choice is kept.
    QAction *toggle = w.fixture.window->Command(CommandId::PageView);
    QVERIFY(toggle->isChecked());
    toggle->trigger();
    QVERIFY(!w.View().isVisible());
    QVERIFY(w.fixture.window->close());
    QVERIFY(WindowFixture::ReadFile(w.fixture.Path(QStringLiteral("quillmar.ini")))
                .contains("PageView=0"));
}

void TestPageView::typedTextShowsAsAPageWithoutAFile() {
    PageViewWindow w;
    const QStringList before = FolderEntries(w.fixture.folder.path());
    PreviewEdit *preview = w.fixture.window->Preview();
    preview->setFocus();
    QTest::keyClicks(preview, QStringLiteral("Page Title"));
    QTest::keyClick(preview, Qt::Key_Return);
    QTest::keyClick(preview, Qt::Key_Return);
    QTest::keyClicks(preview, QStringLiteral("Some words of the text."));
    // Debounced: nothing is converted while the user types.
    QVERIFY(w.fixture.window->PageRefresher()->IsWaiting());
    QTRY_VERIFY_WITH_TIMEOUT(
        EngineHtml(w.View()).contains(QStringLiteral("Some words of the text")), 15000);
    const QString html = EngineHtml(w.View());
    QVERIFY2(html.contains(QStringLiteral("<title>Page Title</title>")), qPrintable(html));
    QVERIFY(w.View().LastLoadOk());
    QCOMPARE(FolderEntries(w.fixture.folder.path()), before);
}

void TestPageView::writtenPageShowsAfterAConversion() {
    PageViewWindow w;
    w.fixture.window->Preview()->SetPreviewText(
        QStringLiteral("Written Title\nThe written text.\n"));
    const QString target = w.fixture.Path(QStringLiteral("written.html"));
    w.fixture.window->SetOutputFileName(target);
    w.fixture.window->Convert();
    QCOMPARE(w.fixture.desktop.messages, QStringList{Messages::Complete()});
    QTRY_COMPARE_WITH_TIMEOUT(w.View().View()->url(), QUrl::fromLocalFile(target), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(EngineHtml(w.View()).contains(QStringLiteral("The written text.")),
                             15000);
}

void TestPageView::linkGoesToTheDesktopsBrowser() {
    PageViewWindow w;
    w.fixture.window->Preview()->SetPreviewText(
        QStringLiteral("Links\nSee https://example.org/page for more.\n"));
    w.fixture.window->PageRefresher()->Refresh();
    QTRY_VERIFY_WITH_TIMEOUT(EngineHtml(w.View()).contains(QStringLiteral("example.org/page")),
                             15000);
    QTRY_VERIFY(w.View().FinishedLoads() > 0);
    const QUrl shown = w.View().View()->url();
    w.View().View()->page()->runJavaScript(
        QStringLiteral("document.querySelector('a[href^=\"https\"]').click();"));
    QTRY_COMPARE_WITH_TIMEOUT(w.fixture.desktop.openedUrls,
                              QList<QUrl>{QUrl(QStringLiteral("https://example.org/page"))}, 15000);
    // The view stays on the page.
    QCOMPARE(w.View().View()->url(), shown);
}

// A text above the live limit is converted on request only (F5), and its
// page, larger than an inline page may be, still shows.
void TestPageView::longTextWaitsForARefresh() {
    PageViewWindow w;
    QTRY_VERIFY_WITH_TIMEOUT(w.View().FinishedLoads() > 0, 15000); // the empty text's page
    const int loadsBefore = w.View().FinishedLoads();
    QString text = QStringLiteral("Long Title\n");
    const QString line = QStringLiteral("a line of a long text with some words in it\n");
    while (text.size() <= PagePreview::LiveLimit)
        text += line;
    text += QStringLiteral("THE LAST LINE\n");
    w.fixture.window->Preview()->SetPreviewText(text);
    w.fixture.window->PreviewChanged();
    QVERIFY(!w.fixture.window->PageRefresher()->IsWaiting());
    QVERIFY(!w.fixture.window->PageRefresher()->IsConverting());
    w.fixture.window->Command(CommandId::RefreshPage)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.View().FinishedLoads() > loadsBefore, 60000);
    QVERIFY(w.View().LastLoadOk());
    QTRY_VERIFY_WITH_TIMEOUT(EngineHtml(w.View()).contains(QStringLiteral("THE LAST LINE")), 15000);
}

// The page a live refresh makes is handed to the engine whole, however many
// bytes its characters take (Cyrillic: two each in UTF-8).
void TestPageView::pageOfAnyScriptShowsBelowTheLiveLimit() {
    PageViewWindow w;
    QTRY_VERIFY_WITH_TIMEOUT(w.View().FinishedLoads() > 0, 15000); // the empty text's page
    const int loadsBefore = w.View().FinishedLoads();
    QString text = QStringLiteral("Заглавие\n");
    const QString line = QStringLiteral("строка длинного текста из нескольких русских слов\n");
    while (text.size() <= 400'000)
        text += line;
    text += QStringLiteral("ПОСЛЕДНЯЯ СТРОКА\n");
    w.fixture.window->Preview()->SetPreviewText(text);
    w.fixture.window->PageRefresher()->Refresh();
    QTRY_VERIFY_WITH_TIMEOUT(w.View().FinishedLoads() > loadsBefore, 60000);
    QVERIFY(w.View().LastLoadOk());
    QTRY_VERIFY_WITH_TIMEOUT(EngineHtml(w.View()).contains(QStringLiteral("ПОСЛЕДНЯЯ СТРОКА")),
                             15000);
}

void TestPageView::hiddenViewStartsNoEngine() {
    WindowFixture fixture(WithPageView); // the page view hidden
    PageView *view = fixture.window->PageViewPanel();
    QVERIFY(view);
    QVERIFY(!view->isVisible());
    fixture.window->Preview()->SetPreviewText(QStringLiteral("Some text"));
    fixture.window->PreviewChanged();
    QVERIFY(!fixture.window->PageRefresher()->IsWaiting());
    QVERIFY(!view->View());
    // Shown on request, it shows the text's page.
    fixture.window->Command(CommandId::PageView)->trigger();
    QVERIFY(view->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(EngineHtml(*view).contains(QStringLiteral("Some text")), 15000);
}

// A written page of more than the view takes (here a sparse file) is named
// in the view instead of being handed to the engine.
void TestPageView::pageTooLargeIsNamedNotLoaded() {
    PageViewWindow w;
    const QString page = w.fixture.Path(QStringLiteral("huge.html"));
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(PagePreview::ShownLimit + 1));
    file.close();
    w.fixture.window->PageRefresher()->ShowWritten(page);
    QTRY_VERIFY_WITH_TIMEOUT(EngineHtml(w.View()).contains(QStringLiteral("huge.html")), 15000);
    QVERIFY(w.View().View()->url() != QUrl::fromLocalFile(page));
}

void TestPageView::pageOpensNearTheCaretsPlace_data() {
    QTest::addColumn<double>("place");
    QTest::newRow("caret at the start: the top") << 0.0;
    QTest::newRow("caret at the end: the bottom") << 1.0;
}

void TestPageView::pageOpensNearTheCaretsPlace() {
    QFETCH(double, place);
    PageViewWindow w;
    QString html = QStringLiteral("<html><body>");
    for (int i = 0; i < 400; ++i)
        html += QStringLiteral("<p>paragraph %1</p>").arg(i);
    html += QStringLiteral("</body></html>");
    // The empty text's page of the start first, so that it cannot come after.
    QTRY_VERIFY_WITH_TIMEOUT(w.View().FinishedLoads() > 0, 15000);
    QVERIFY(!w.fixture.window->PageRefresher()->IsConverting());
    const int before = w.View().FinishedLoads();
    w.View().ShowPage(html, QUrl(), place);
    QTRY_VERIFY_WITH_TIMEOUT(w.View().FinishedLoads() > before, 15000);
    const auto scrolled = [&w] {
        double y = -1;
        w.View().View()->page()->runJavaScript(
            QStringLiteral("window.scrollY / Math.max(1, document.documentElement.scrollHeight - "
                           "window.innerHeight)"),
            [&y](const QVariant &value) { y = value.toDouble(); });
        for (int i = 0; i < 500 && y < 0; ++i)
            QTest::qWait(10);
        return y;
    };
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(scrolled() - place) < 0.05, 15000);
}

// The page view's URL scheme must be known before the application exists.
int main(int argc, char **argv) {
    PreparePageView();
    QApplication application(argc, argv);
    TestPageView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pageview.moc"
