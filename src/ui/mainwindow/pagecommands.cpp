// SPDX-License-Identifier: GPL-3.0-or-later
// The page view beside the preview: built, shown or hidden, and refreshed as
// the text, the title or the options change and after every run.

#include "ui/mainwindow/mainwindow.h"

#include "engine/conversionrun.h"
#include "platform/paths.h"
#include "ui/common/desktop.h"
#include "ui/preview/previewedit.h"
#include "workflow/headlesshost.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

#if QUILLMAR_PAGE_VIEW
#include "ui/mainwindow/pagepreview.h"
#include "ui/preview/pageview.h"
#endif

namespace quillmar {

// Lays the text and its page side by side and gives PagePreview callbacks that read the window's
// text, title, options and caret when called, so it holds no copy that could go stale. Edits reach
// it through PageMayHaveChanged, which waits for a pause. Showing the view and the refresh command
// convert at once, and a completed run goes through ShowPageOfRun. The functions that touch the
// page group or view without a null check need this one to have run first. Built without the page
// view, only the preview group is returned and the other functions do nothing.
QWidget *MainWindow::BuildPreviewAndPage() {
    QWidget *previewGroup = BuildPreviewGroup();
#if QUILLMAR_PAGE_VIEW
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("pageSplitter"));
    splitter->addWidget(previewGroup);
    // The page in a group of its own, as the text is in "Preview".
    m_pageGroup = new QGroupBox(splitter);
    m_pageGroup->setObjectName(QStringLiteral("pageGroup"));
    m_pageView = new PageView(m_pageGroup);
    auto *pageLayout = new QVBoxLayout(m_pageGroup);
    pageLayout->addWidget(m_pageView);
    splitter->addWidget(m_pageGroup);
    splitter->setChildrenCollapsible(false);
    m_pageGroup->setMinimumWidth(160);
    // Text and page share the width evenly until the user moves the handle.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // QSplitter scales these sizes to the width it has, so only their 1:1 ratio counts; the equal
    // stretch factors share out later resizing.
    splitter->setSizes({1000, 1000});
    connect(m_pageView, &PageView::LinkActivated, this,
            [this](const QUrl &url) { m_desktop.OpenUrl(url); });
    m_pagePreview = new PagePreview(
        *m_pageView,
        [this] {
            return PageViewSource{m_app.Options, m_preview->PreviewText(), TitleEdit()->text(),
                                  ProductCaption()};
        },
        [this] { return qsizetype(m_preview->document()->characterCount()); },
        [this] {
            // The caret's place as a fraction from 0 to 1: block 25 of 101 gives 25 / 100 = 0.25.
            // A single block gives 0.0, which avoids dividing by zero.
            const int blocks = m_preview->document()->blockCount();
            return blocks > 1 ? double(m_preview->textCursor().blockNumber()) / (blocks - 1) : 0.0;
        },
        [this] {
            // Relative addresses (a style sheet, pictures) as for the page file.
            const QString folder = FolderPart(OutputFileName());
            // The trailing separator matters: against "/a/out" a link to "x.css" would resolve to
            // "/a/x.css", against "/a/out/" to "/a/out/x.css".
            return QUrl::fromLocalFile(
                WithTrailingSeparator(folder.isEmpty() ? m_app.ProgramFolder : folder));
        },
        [](const QString &name, qint64 bytes) {
            // Megabytes of 1,000,000 without decimals, so 12,400,000 shows as 12. An empty name
            // means the text itself is too long, not a written page.
            const QString size = QLocale().toString(double(bytes) / 1e6, 'f', 0);
            const QString text =
                name.isEmpty()
                    ? tr("The text is too long to show its page here (%1 MB); convert it and "
                         "open the page in the browser.")
                          .arg(size)
                    : tr("%1 is too large to show here (%2 MB): Open page shows it in the "
                         "browser.")
                          .arg(QDir::toNativeSeparators(name), size);
            // Escaped because a file name may hold "&" or "<", which would otherwise be read as
            // markup.
            return QStringLiteral("<html><body><p>") + text.toHtmlEscaped() +
                   QStringLiteral("</p></body></html>");
        },
        this);
    return splitter;
#else
    return previewGroup;
#endif
}

void MainWindow::ShowPageView(bool shown) {
#if QUILLMAR_PAGE_VIEW
    // Overriding the request here makes the function return before StartEngine.
    if (m_pageViewUse == PageViewUse::LeftOut)
        shown = false;
    m_pageGroup->setVisible(shown);
    Command(CommandId::RefreshPage)->setEnabled(shown);
    if (!shown)
        return;
    // Started before Refresh, which hands over a notice at once when the text is too long.
    m_pageView->StartEngine();
    m_pagePreview->Refresh();
#else
    (void)shown;
#endif
}

void MainWindow::RefreshPageView() {
#if QUILLMAR_PAGE_VIEW
    if (m_pageView->isVisible())
        m_pagePreview->Refresh();
#endif
}

void MainWindow::PageMayHaveChanged() {
#if QUILLMAR_PAGE_VIEW
    // Can be called before the page view is built, hence the null test. isVisibleTo ignores
    // whether the window itself is on screen, so edits count even while it is hidden.
    if (m_pagePreview && m_pageView->isVisibleTo(this) && !m_startingUp)
        m_pagePreview->Changed();
#endif
}

void MainWindow::ShowPageOfRun(const RunResult &result) {
#if QUILLMAR_PAGE_VIEW
    if (!m_pageView->isVisibleTo(this) || result.Outcome != RunOutcome::Completed)
        return;
    // The file is shown only if this run wrote it. For another target, or when the earlier page
    // was kept, the preview's text is converted in memory instead.
    if (m_app.Options.Output == OutputTarget::File && !result.PreviousPageKept)
        m_pagePreview->ShowWritten(OutputFileName());
    else
        m_pagePreview->Refresh();
#else
    (void)result;
#endif
}

} // namespace quillmar
