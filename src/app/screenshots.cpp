// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the screenshots of the documentation: the main window with a
// document (also under a dark theme), the heading dialog during a
// conversion, with the classic rules and with the document analysis's
// levels, the Options dialog's Headings page while the analysis is chosen,
// Statistics and About.
// Run it under a display (Xvfb in CI-less setups):
//   xvfb-run -a -s "-screen 0 1280x800x24" quillmar-screenshots docs/screenshots

#include "app/screenshottools.h"
#include "ui/common/desktop.h"
#include "ui/common/programicon.h"
#include "ui/common/settingswiring.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QPalette>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <utility>

using namespace quillmar;

namespace {

// Drives the real main window through a fixed script and saves what it shows as PNG files in one
// folder. Sample texts go into the preview, and conversions write their pages to a temporary
// folder. Modal dialogs are photographed by timers set just before the call that opens them, other
// windows directly after show(). One flag gathers the result of the saves and becomes the exit
// code. The order matters, since options, preview text and palette carry over from one picture to
// the next.
const char *const SampleDocument =
    "The Keeper of the Northern Light\n"
    "\n"
    "A short story in three chapters\n"
    "\n"
    "CHAPTER ONE\n"
    "\n"
    "    The lighthouse stood on a spit of black rock where the sea never quite\n"
    "made up its mind. Tobias had kept its lamp for eleven winters, and in all\n"
    "that time he had written down every ship that passed.\n"
    "    His log is kept today at www.example.org/northern-light, page by page.\n"
    "\n"
    "CHAPTER TWO\n"
    "\n"
    "    The storm came in the night, as storms in stories do.\n"
    "\n"
    "CHAPTER THREE\n"
    "\n"
    "    By morning the sea had made up its mind after all.\n";

// A manual whose headings the document analysis finds at three levels.
const char *const ManualDocument = "Tidewater Field Manual\n"
                                   "======================\n"
                                   "\n"
                                   "Getting started\n"
                                   "---------------\n"
                                   "\n"
                                   "Read this part before the first trip out.\n"
                                   "\n"
                                   "What to bring\n"
                                   "~~~~~~~~~~~~~\n"
                                   "\n"
                                   "Boots, a map and something warm to drink.\n"
                                   "\n"
                                   "Reading the tide tables\n"
                                   "~~~~~~~~~~~~~~~~~~~~~~~\n"
                                   "\n"
                                   "Each line of a table gives one high and one low tide.\n"
                                   "\n"
                                   "On the water\n"
                                   "------------\n"
                                   "\n"
                                   "Stay within sight of the marker posts.\n"
                                   "\n"
                                   "Signals\n"
                                   "~~~~~~~\n"
                                   "\n"
                                   "Three short blasts mean come back at once.\n"
                                   "\n"
                                   "Coming home\n"
                                   "-----------\n"
                                   "\n"
                                   "Rinse everything in fresh water.\n";

// Renders the widget itself rather than copying the screen, so a window lying over it does not get
// into the picture. The image format follows from the suffix of the name.
bool Save(QWidget *widget, const QString &folder, const char *name) {
    const QString path = folder + u'/' + QLatin1String(name);
    const bool saved = widget->grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << Qt::endl;
    return saved;
}

// A dark desktop theme, as Adwaita-dark gives it.
QPalette DarkPalette() {
    // Qt works out the remaining roles from these two colours; the calls below replace the ones
    // that matter here.
    QPalette palette(QColor(0xEE, 0xEE, 0xEC), QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEC));
    palette.setColor(QPalette::Button, QColor(0x3C, 0x3C, 0x3C));
    palette.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
    // Has to follow the calls above: setColor without a group sets the role for all groups, so a
    // later Text or ButtonText would wipe out the disabled grey.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x91));
    palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    return palette;
}

// One processEvents call may leave behind events that its handlers have just posted, such as a
// repaint after a new layout. Repeated passes let such chains run out. It does not wait for work
// that takes time; WaitForPageView does that.
void Settle() {
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

} // namespace

// Takes the pictures in the order main window, heading dialogs, options, Statistics, About, dark
// theme. The exit code is 0 when no save failed, otherwise 1.
int main(int argc, char *argv[]) {
#if QUILLMAR_PAGE_VIEW
    PreparePageView();
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmar"));
    QApplication::setWindowIcon(ProgramIcon());
    // Read after the application object is made, because QApplication takes the options it knows
    // out of argc and argv. Without an argument the pictures go to the current folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    // Declared before the state and the window, so it is destroyed after them; its destructor then
    // deletes the folder with the pages written there.
    QTemporaryDir programFolder;
    ApplicationState app;
    app.ProgramFolder = programFolder.path() + u'/';
    LoadSettingsAtStartUp(app);
    // Set after the settings are loaded, so that these values hold for the pictures whatever
    // loading put there.
    app.Options.ViewResults = false;
    app.Options.Library = false;
    app.Options.ConfirmHeading = true;
    app.Options.AddTOC = true;
    app.State.Statistics = {128, 48213, 3187722.0, QStringLiteral("kb")};

    // Outlives the window, which is declared after it and therefore destroyed first.
    SilentDesktop desktop;
    MainWindow window(app, desktop);
    window.resize(1100, 600);
    window.show();
    window.Preview()->SetPreviewText(QString::fromUtf8(SampleDocument));
    window.SetOutputFileName(programFolder.path() +
                             QStringLiteral("/The Keeper of the Northern Light.html"));
    window.Preview()->setFocus();
    WaitForPageView(window);
    Settle();
    bool ok = Save(&window, folder, "mainwindow.png");

    // The timer must be set before Convert(), which does not return while the modal heading dialog
    // is open. The dialog's own event loop fires it, and accept() then lets the conversion go on.
    // Set afterwards, it would never run, as the dialog would still be waiting for an answer.
    QTimer::singleShot(200, [&] {
        if (auto *dialog = qobject_cast<HeadingDialog *>(QApplication::activeModalWidget())) {
            Settle();
            // Save stands on the left of && so that it runs even after an earlier failure; with ok
            // first, one failed picture would skip the later ones.
            ok = Save(dialog, folder, "headingdialog.png") && ok;
            dialog->accept();
        }
    });
    window.Convert();

    // The analysis's headings with their levels, one of them lowered a level.
    app.Options.Structure = StructureAnalysis;
    window.Preview()->SetPreviewText(QString::fromUtf8(ManualDocument));
    window.SetOutputFileName(programFolder.path() + QStringLiteral("/Tidewater.html"));
    QTimer::singleShot(200, [&] {
        if (auto *dialog = qobject_cast<HeadingDialog *>(QApplication::activeModalWidget())) {
            QListView *list = dialog->FoundHeadingsList();
            // Rows count from 0, so this is the fifth: in the manual, after the title, "Getting
            // started", "What to bring" and "Reading the tide tables", comes "On the water". Its
            // dashes put it at the second level, and the 3 below moves it one down.
            list->setCurrentIndex(list->model()->index(4, 0));
            dialog->LevelBox()->setValue(3);
            Settle();
            ok = Save(dialog, folder, "headingdialog-levels.png") && ok;
            dialog->accept();
        }
    });
    window.Convert();
    // The paragraph list shows what the analysis found and is off.
    WaitForPageView(window);
    Settle();
    ok = Save(&window, folder, "mainwindow-analysis.png") && ok;

    // The Headings page while the analysis is chosen: the classic rules' options greyed out.
    QTimer::singleShot(200, [&] {
        if (auto *options = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget())) {
            Settle();
            ok = Save(options, folder, "options-headings-analysis.png") && ok;
            // The other pages with greyed-out options, for a look (not in the manual).
            const std::pair<int, const char *> pages[] = {
                {OptionsDialog::MainPage, "options-main-analysis.png"},
                {OptionsDialog::CssPage, "options-css-analysis.png"},
                {OptionsDialog::AdditionalPage, "options-additional-analysis.png"}};
            // The dialog opened on the Headings page, already saved above; each further page needs
            // its own Settle() to be laid out and painted before it is grabbed.
            for (const auto &[page, name] : pages) {
                options->Pages()->setCurrentIndex(page);
                Settle();
                ok = Save(options, folder, name) && ok;
            }
            // Closes the dialog as Cancel would, which lets ShowOptionsPage() return.
            options->reject();
        }
    });
    window.ShowOptionsPage(OptionsDialog::HeadingsPage);

    // show() returns at once, unlike the modal dialogs above, so the picture is taken in line and
    // needs no timer. The figures come from the state as it stands after both conversions.
    StatisticsDialog *statistics = window.StatisticsWindow();
    statistics->Fill(app.State.Statistics);
    statistics->show();
    Settle();
    ok = Save(statistics, folder, "statistics.png") && ok;
    statistics->hide();

    window.AboutWindow()->show();
    Settle();
    ok = Save(window.AboutWindow(), folder, "about.png") && ok;
    window.AboutWindow()->hide();

    // The preview keeps its white page and stays readable under a dark theme.
    QApplication::setPalette(DarkPalette());
    // The palette applies to the whole application and is not set back, which is why this picture
    // comes last. The page view is loaded again before the grab.
    WaitForPageView(window);
    Settle();
    ok = Save(&window, folder, "mainwindow-dark.png") && ok;
    return ok ? 0 : 1;
}
