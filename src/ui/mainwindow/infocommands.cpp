// SPDX-License-Identifier: GPL-3.0-or-later
// Help, About, Statistics, the library page and its manager, the font and
// Exit.

#include "ui/common/colorvalue.h"
#include "ui/common/desktop.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"

#include "library/librarycommands.h"
#include "platform/programfolder.h"
#include "workflow/workflowstate.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillmar {

namespace {

// help.chm, else the shipped manual help.html, else readme-rus.html, each
// looked for beside the program and then in the installed data folder. Without
// any of them the last name is opened all the same, as the shell then reports.
QString HelpPagePath() {
    const QStringList folders = ResourceFolders();
    for (const char *name : {"help.chm", "help.html", "readme-rus.html"}) {
        for (const QString &folder : folders) {
            const QString path = folder + QLatin1String(name);
            if (QFileInfo::exists(path))
                return path;
        }
    }
    return folders.first() + QStringLiteral("readme-rus.html");
}

} // namespace

void MainWindow::ShowHelp() {
    m_desktop.OpenUrl(QUrl::fromLocalFile(HelpPagePath()));
}

void MainWindow::ShowAbout() {
    AboutWindow()->exec();
}

void MainWindow::ShowStatistics() {
    StatisticsWindow()->ShowStatistics(m_app.State.Statistics);
}

void MainWindow::OpenLibrary() {
    ShowLibrary(m_desktop, m_app.ProgramFolder);
}

void MainWindow::LaunchLibraryManager() {
    StartLibraryManager(m_desktop, ProgramDataFolder());
}

// The font dialog, then (Qt's font dialog has no colour) the colour of the text.
void MainWindow::ChooseFont() {
    if (!MayUse(CommandId::Font))
        return;
    ConversionOptions &o = m_app.Options;
    QFont font = Preview()->font();
    if (m_desktop.ChooseFont(this, font)) {
        o.Font.Name = font.family();
        o.Font.Size = qMax(1, font.pointSize());
        o.Font.Height = -qRound(o.Font.Size * 96.0 / 72.0);
        o.Font.Style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) |
                       (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
        QColor color = Preview()->palette().color(QPalette::Text);
        if (m_desktop.ChooseColor(this, color))
            o.Font.Color = ColorValue(color);
    }
    // The page's text colour and face follow the font however the dialog closed.
    o.RefreshDerivedValues();
    ApplyPreviewFont();
}

void MainWindow::OpenOptions() {
    if (!MayUse(CommandId::Options))
        return;
    ShowOptionsPage(OptionsDialog::CurrentPage);
}

void MainWindow::ExitProgram() {
    if (!m_app.RunUnderWay && !MayDiscardText())
        return;
    // Ends the program without closing the window: nothing is saved.
    CancelRun();
    m_desktop.QuitApplication();
}

} // namespace quillmar
