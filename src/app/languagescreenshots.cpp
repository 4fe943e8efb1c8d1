// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the screenshots of the main window and the Options dialog in each
// interface language, switched from the Language menu as a user does:
//   xvfb-run -a -s "-screen 0 1280x800x24" quillmar-language-screenshots docs/screenshots
// It uses the language modules built beside it. With a third argument it also
// writes every page of the Options dialog and the heading dialog, for
// checking the layouts.

#include "app/screenshottools.h"
#include "localization/languagemodule.h"
#include "ui/common/desktop.h"
#include "ui/common/programicon.h"
#include "ui/common/settingswiring.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/mainwindow/commands.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quillmar;

namespace {

// Drives one MainWindow through the languages in Shots and grabs it and its dialogs as PNG files.
// main first sets up the module look-up, a temporary program folder and the settings, then builds
// the window and fills its preview. For each language it triggers the menu command, waits for the
// page view, and saves the window before the dialogs. A failed save is reported and remembered in
// the exit status, but the remaining pictures are still taken.
const char *const SampleDocument = "The Keeper of the Northern Light\n"
                                   "\n"
                                   "CHAPTER ONE\n"
                                   "\n"
                                   "    The lighthouse stood on a spit of black rock where the\n"
                                   "sea never quite made up its mind.\n";

// Pairs the menu command that switches the language with the ending its pictures get in their file
// names.
struct Shot {
    CommandId language;
    const char *suffix;
};

const Shot Shots[] = {
    {CommandId::LanguageEnglish, "en"},
    {CommandId::LanguageGerman, "de"},
    {CommandId::LanguageRussian, "ru"},
    {CommandId::LanguageDutch, "nl"},
};

void Settle() {
    // Handling events can post new ones, such as layout and paint requests, so one round may not
    // be enough; the fixed count keeps the loop from running on without end.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

bool Save(QWidget *widget, const QString &path) {
    Settle();
    // grab renders the widget itself into a pixmap, and save picks the image format from the
    // path's ending.
    const bool saved = widget->grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << Qt::endl;
    return saved;
}

bool SaveOptionsPages(OptionsDialog *options, const QString &folder, const QString &suffix,
                      bool everyPage) {
    QTabWidget *pages = options->Pages();
    pages->setCurrentIndex(OptionsDialog::MainPage);
    bool ok = Save(options, folder + QStringLiteral("/options-") + suffix + QStringLiteral(".png"));
    for (int page = 1; everyPage && page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        // Save stands to the left of && so that it runs even when an earlier picture failed.
        ok = Save(options, folder + QStringLiteral("/options-") + suffix + u'-' +
                               QString::number(page) + QStringLiteral(".png")) &&
             ok;
    }
    // The dialog is left on its main page, whichever page was saved last.
    pages->setCurrentIndex(OptionsDialog::MainPage);
    return ok;
}

} // namespace

int main(int argc, char *argv[]) {
#if QUILLMAR_PAGE_VIEW
    PreparePageView();
#endif
    // Qt needs the application object before any widget or pixmap is made, so it comes ahead of
    // the icon and the window.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmar"));
    QApplication::setWindowIcon(ProgramIcon());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const bool everyPage = argc > 2;
    // Creates missing parent folders too and accepts an existing one. The result is not looked at
    // here; a folder that cannot be written to shows up when saving.
    QDir().mkpath(folder);
    const QString beside = QCoreApplication::applicationDirPath() + u'/';
    // Set before the settings are loaded and the window is built.
    ProgramModuleLookup() = {beside + QStringLiteral("quillmar"), {beside}};

    // The folder is deleted with this object. Declared ahead of the state and the window, it is
    // destroyed after them.
    QTemporaryDir programFolder;
    ApplicationState app;
    app.ProgramFolder = programFolder.path() + u'/';
    LoadSettingsAtStartUp(app);
    // Assigned after loading, so the start language does not depend on what the settings held.
    app.Options.Clang = QStringLiteral("LanguageEnglish");

    // Declared before the window that is given it, so it is destroyed later.
    SilentDesktop desktop;
    MainWindow window(app, desktop);
    window.resize(1100, 600);
    window.show();
    window.Preview()->SetPreviewText(QString::fromUtf8(SampleDocument));
    window.SetOutputFileName(programFolder.path() +
                             QStringLiteral("/The Keeper of the Northern Light.html"));
    bool ok = true;
    for (const Shot &shot : Shots) {
        window.Command(shot.language)->trigger();
        // The preview may still be redrawing after the switch, so the picture waits for it.
        WaitForPageView(window);
        const QString suffix = QLatin1String(shot.suffix);
        ok = Save(&window,
                  folder + QStringLiteral("/mainwindow-") + suffix + QStringLiteral(".png")) &&
             ok;
        OptionsDialog *options = window.OptionsWindow();
        options->show();
        ok = SaveOptionsPages(options, folder, suffix, everyPage) && ok;
        // Hidden again before the next language is switched, so each round starts with the main
        // window alone.
        options->hide();
        if (everyPage) {
            HeadingDialog *headings = window.HeadingWindow();
            headings->show();
            ok = Save(headings, folder + QStringLiteral("/headingdialog-") + suffix +
                                    QStringLiteral(".png")) &&
                 ok;
            headings->hide();
        }
    }
    return ok ? 0 : 1;
}
