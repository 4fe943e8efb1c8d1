// SPDX-License-Identifier: GPL-3.0-or-later
// Choose path, Convert with its checks, the run itself and the windowed
// batch of `quillmar PATTERN`.

#include "ui/desktop.h"
#include "ui/filedialogs.h"
#include "ui/mainwindow.h"
#include "ui/previewedit.h"
#include "ui/statuspanels.h"
#include "ui/windowhost.h"

#include "engine/conversionrun.h"
#include "engine/messages.h"
#include "platform/paths.h"
#include "workflow/batchconversion.h"
#include "workflow/fileloading.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextDocument>

namespace quillmar {

namespace {

constexpr int AdvancedOptionsPage = 5;

// Disables the commands that start a run for as long as one is under way, so
// that the events the run lets through cannot start a second one.
class TConvertCommandsLock {
public:
    explicit TConvertCommandsLock(std::initializer_list<QAction *> actions) : m_actions(actions) {
        for (QAction *action : m_actions)
            action->setEnabled(false);
    }
    ~TConvertCommandsLock() {
        for (QAction *action : m_actions)
            action->setEnabled(true);
    }
    TConvertCommandsLock(const TConvertCommandsLock &) = delete;
    TConvertCommandsLock &operator=(const TConvertCommandsLock &) = delete;

private:
    QList<QAction *> m_actions;
};

} // namespace

void TForm1::RunConversion() {
    if (m_app.Run.Running)
        return;
    TConvertCommandsLock lock{Command(TCommand::Convert), Command(TCommand::ChoosePath)};
    // The text being converted cannot be edited under the run's feet.
    const bool wasReadOnly = RichEdit1()->isReadOnly();
    RichEdit1()->setReadOnly(true);
    const auto editable = qScopeGuard([&] { RichEdit1()->setReadOnly(wasReadOnly); });
    TRunContext context{m_app.Options, m_app.Run, m_app.Headings, *m_host};
    try {
        // From a finished page on, the text counts as saved.
        if (ConversionRun(context) == TRunOutcome::Completed && !m_app.Run.Cancelled)
            RichEdit1()->document()->setModified(false);
    } catch (const std::exception &error) {
        StatusPanels()->FinishProgress();
        m_desktop.ShowError(this, error);
    }
}

void TForm1::Savepath1Click() {
    if (Command(TCommand::ChoosePath)->isEnabled())
        ToolButton4Click();
}

void TForm1::ToolButton4Click() {
    TConversionOptions &o = m_app.Options;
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
    o.SavePath = WithTrailingBackslash(FolderPart(chosen));
    if (o.FastSave)
        RunConversion();
}

void TForm1::ToolButton7Click() {
    if (!Command(TCommand::Convert)->isEnabled())
        return;
    const QString name = OutputFileName();
    if (name.isEmpty()) {
        ShowMessage(Messages::SelectAnotherHtmlName());
        ToolButton4Click();
        return;
    }
    if (FileNamePart(name).isEmpty()) {
        // A bare folder: the dialog proposes default.html in the current folder,
        // while the "Save as" box keeps showing the folder.
        m_app.Document.OutputFileName =
            WithTrailingBackslash(QDir::currentPath()) + QStringLiteral("default.html");
        ShowMessage(Messages::SelectAnotherHtmlName());
        ToolButton4Click();
        return;
    }
    const TConversionOptions &o = m_app.Options;
    // A folder at that path is no template either.
    if (o.EnableExternal && !QFileInfo(o.ExtName).isFile()) {
        ShowMessage(Messages::TemplateMissing());
        ShowOptionsPage(AdvancedOptionsPage);
        return;
    }
    RunConversion();
}

void TForm1::ConvertCommandLineFiles(const QString &pattern) {
    m_app.BatchConversion = true;
    try {
        ConvertBatchMatches(MatchCommandLinePattern(pattern));
    } catch (const std::exception &error) {
        // The remaining files are skipped and the window stays for the user.
        m_app.BatchConversion = false;
        StatusPanels()->FinishProgress();
        m_desktop.ShowError(this, error);
        return;
    }
    m_app.BatchConversion = false;
    m_desktop.QuitApplication();
}

void TForm1::ConvertBatchMatches(const QStringList &matches) {
    for (const QString &path : matches) {
        RefuseOwnSourceAsOutput(path, BatchOutputName(path));
        // The batch adds no empty line after the loaded text.
        const TLoadedDocument document = LoadDocumentShowingDosCaption(path);
        RichEdit1()->SetPreviewDocument(document.text, document.formats);
        RichEdit1()->document()->setModified(false);
        SetOutputFileName(BatchOutputName(path));
        TRunContext context{m_app.Options, m_app.Run, m_app.Headings, *m_host};
        TConvertCommandsLock lock{Command(TCommand::Convert), Command(TCommand::ChoosePath)};
        ConversionRun(context);
    }
}

} // namespace quillmar
