// SPDX-License-Identifier: GPL-3.0-or-later
// Choose path, Convert with its checks, the run itself and the windowed
// batch of `quillmar PATTERN`.

#include "ui/common/desktop.h"
#include "ui/common/filedialogs.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/mainwindow/windowhost.h"
#include "ui/preview/previewedit.h"

#include "engine/conversionrun.h"
#include "engine/headingdetector.h"
#include "platform/fileerror.h"
#include "platform/paths.h"
#include "workflow/batchconversion.h"
#include "workflow/batchinputs.h"
#include "workflow/documentrun.h"
#include "workflow/fileloading.h"
#include "workflow/messages.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextDocument>

namespace quillmar {

namespace {

constexpr int AdvancedOptionsPage = 5;

} // namespace

void MainWindow::RunConversion() {
    if (m_app.RunUnderWay)
        return;
    // The events the run lets through cannot start a second run, nor change
    // the document (the preview is read-only), its name or the settings.
    const ActivityScope converting = Busy(WindowActivity::Converting);
    try {
        const RunResult result = ConvertPreview();
        // From a finished page on, the text counts as saved.
        if (result.Outcome == RunOutcome::Completed && !result.Cancelled)
            Preview()->document()->setModified(false);
        ShowPageOfRun(result);
    } catch (const std::exception &error) {
        StatusPanels()->FinishProgress();
        m_desktop.ShowError(this, error);
    }
}

RunResult MainWindow::ConvertPreview() {
    // Where this run's page goes, whatever the boxes say by its end.
    const QString pagePath =
        m_app.Options.Output == OutputTarget::File ? m_host->OutputFileName() : QString();
    CancelFlag cancel;
    m_app.RunUnderWay = &cancel;
    const auto over = qScopeGuard([&] {
        m_app.RunUnderWay = nullptr;
        m_host->EnterPhase(RunPhase::Idle);
    });
    const RunResult result = RunDocument(*m_host, m_app.Options, cancel);
    m_host->EnterPhase(RunPhase::Idle);
    ActOnRunEnding(result, pagePath);
    return result;
}

void MainWindow::ActOnRunEnding(const RunResult &result, const QString &pagePath) {
    switch (EndingOf(result, m_app.Options, m_app.BatchConversion)) {
    case RunEnding::Nothing:
        break;
    case RunEnding::TemplateMarkerMissing:
        ShowMessage(Messages::TemplateMarkerMissing());
        // Where no one can choose another template, the batch goes on.
        if (m_desktop.CanAskUser())
            ShowOptionsPage(AdvancedOptionsPage);
        break;
    case RunEnding::CancelledPartialPage:
        ShowMessage(Messages::CancelledPartialPage());
        break;
    case RunEnding::QuitApplication:
        // Ends the program without closing the main window (no settings save).
        m_desktop.QuitApplication();
        break;
    case RunEnding::Complete:
        if (pagePath.isEmpty() || m_app.BatchConversion)
            ShowMessage(Messages::Complete());
        else
            OfferCompletedPage(pagePath);
        break;
    }
}

void MainWindow::OfferCompletedPage(const QString &pagePath) {
    switch (m_desktop.AskAfterCompletedPage(this, pagePath)) {
    case CompletedPageChoice::Close:
        break;
    case CompletedPageChoice::OpenPage:
        m_desktop.OpenPath(pagePath);
        break;
    case CompletedPageChoice::ShowInFolder:
        m_desktop.ShowInFolder(pagePath);
        break;
    }
}

void MainWindow::CancelRun() {
    if (m_app.RunUnderWay)
        m_app.RunUnderWay->Request();
}

void MainWindow::SearchHeadingsAgain(HeadingList &headings) {
    // The run's own text, whatever the preview shows by now.
    const QString text = headings.SearchedText();
    LineStarts lines(text);
    lines.AddEmptyLineIfNone();
    CancelFlag unstoppable;
    CancelFlag &cancel = m_app.RunUnderWay ? *m_app.RunUnderWay : unstoppable;
    SearchHeadings(m_app.Options, text, lines, headings, *m_host, cancel);
}

void MainWindow::ChoosePathIfEnabled() {
    if (Command(CommandId::ChoosePath)->isEnabled())
        ChoosePath();
}

void MainWindow::ChoosePath() {
    if (!MayUse(CommandId::ChoosePath))
        return;
    ConversionOptions &o = m_app.Options;
    if (o.UltraFastSave) {
        RunConversion();
        return;
    }
    QString chosen =
        m_desktop.ChooseHtmlFileName(this, o.SavePaths ? o.SavePath : QString(), OutputFileName());
    if (chosen.isEmpty())
        return;
    if (!chosen.contains(QLatin1String(".html")))
        chosen += QLatin1String(".html");
    SetOutputFileName(chosen);
    o.SavePath = WithTrailingSeparator(FolderPart(chosen));
    if (o.FastSave)
        RunConversion();
}

void MainWindow::Convert() {
    if (!MayUse(CommandId::Convert))
        return;
    const QString name = OutputFileName();
    if (name.isEmpty()) {
        ShowMessage(Messages::SelectAnotherHtmlName());
        ChoosePath();
        return;
    }
    if (FileNamePart(name).isEmpty()) {
        // A bare folder: the dialog proposes default.html in the current folder,
        // while the "Save as" box keeps showing the folder.
        m_app.Document.OutputFileName =
            WithTrailingSeparator(QDir::currentPath()) + QStringLiteral("default.html");
        ShowMessage(Messages::SelectAnotherHtmlName());
        ChoosePath();
        return;
    }
    const ConversionOptions &o = m_app.Options;
    // A folder at that path is no template either.
    if (o.EnableExternal && !QFileInfo(o.ExtName).isFile()) {
        ShowMessage(Messages::TemplateMissing());
        ShowOptionsPage(AdvancedOptionsPage);
        return;
    }
    RunConversion();
}

int MainWindow::ConvertCommandLineFiles(const QString &pattern) {
    const ActivityScope converting = Busy(WindowActivity::Converting);
    m_app.BatchConversion = true;
    // The file manager's verb takes "-" as a file's name: it has no
    // standard input to read.
    const BatchInputs inputs = MatchBatchInputs({pattern}, DashArgument::FileName);
    int failures = 0;
    for (const QString &problem : inputs.problems) {
        m_desktop.ShowFailure(this, problem);
        ++failures;
    }
    WrittenPages written;
    for (const QString &path : inputs.sources) {
        if (!ConvertBatchMatch(path, written))
            ++failures;
    }
    m_app.BatchConversion = false;
    m_desktop.QuitApplication();
    return BatchExitStatus(inputs.sources.size(), failures);
}

// True when the page was written whole, which `written` then notes. A file
// that cannot be converted is said in the window and on standard error, and
// the batch goes on.
bool MainWindow::ConvertBatchMatch(const QString &path, WrittenPages &written) {
    try {
        const QString output = BatchOutputName(path);
        RefuseOwnSourceAsOutput(path, output);
        if (const QString conflict = written.ConflictOf(output); !conflict.isEmpty())
            throw FileError(path, conflict);
        // The batch adds no empty line after the loaded text.
        const LoadedDocument document = LoadDocumentShowingDosCaption(path);
        Preview()->SetPreviewDocument(document.text, document.formats);
        Preview()->document()->setModified(false);
        SetOutputFileName(output);
        const RunResult result = ConvertPreview();
        const bool whole = result.Outcome == RunOutcome::Completed && !result.Cancelled;
        if (whole)
            written.Note(output, path);
        return whole;
    } catch (const std::exception &error) {
        StatusPanels()->FinishProgress();
        m_desktop.ShowFailure(this, BatchFailureLine(error));
        return false;
    }
}

} // namespace quillmar
