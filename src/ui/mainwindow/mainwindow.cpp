// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/mainwindow.h"

#include "engine/structurechoice.h"
#include "library/librarycommands.h"
#include "platform/fileerror.h"
#include "platform/programfolder.h"
#include "settings/colorhex.h"
#include "settings/recentfiles.h"
#include "ui/common/clicklabel.h"
#include "ui/common/colorvalue.h"
#include "ui/common/desktop.h"
#include "ui/common/hintdisplay.h"
#include "ui/common/readablecolors.h"
#include "ui/common/settingswiring.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/mainwindow/encodingchoices.h"
#include "ui/mainwindow/escapecancel.h"
#include "ui/mainwindow/frameplacement.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/mainwindow/windowhost.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/findbar.h"
#include "ui/preview/previewedit.h"
#include "workflow/headlesshost.h"
#include "workflow/outputnames.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillmar {

namespace {

// The tool tip pops up at the widget itself, while the status tip reaches the window as a
// StatusTip event, which event() writes into the status bar. An empty hint clears both.
void SetHint(QWidget *widget, const QString &hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

// The paragraph rules in the order of ParType.
const char *const ParagraphRules[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Space (Tab)"),
    QT_TRANSLATE_NOOP("MainWindow", "Empty string"),
    QT_TRANSLATE_NOOP("MainWindow", "Enter"),
    QT_TRANSLATE_NOOP("MainWindow", "Leave as is"),
    QT_TRANSLATE_NOOP("MainWindow", "Smart Search"),
};

// The room a window manager's frame and title bar take at most, kept free
// when a restored window is made to fit its screen.
constexpr QSize FrameAllowance(16, 48);

// The saved frame corner and client size on the screen that holds the corner
// (the primary one when none does): a window larger than the screen's room,
// as one saved on a larger screen or at a smaller scale, is made as large as
// the room and moved wholly onto it; a corner off every screen comes back to
// the room's. A window that fits stays where the user left it.
QRect FittedToScreen(QRect saved) {
    QScreen *screen = QGuiApplication::screenAt(saved.topLeft());
    const bool cornerShown = screen != nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return saved;
    const QRect room = screen->availableGeometry();
    const QSize most = (room.size() - FrameAllowance).expandedTo(QSize(1, 1));
    const bool tooLarge = saved.width() > most.width() || saved.height() > most.height();
    if (!tooLarge && cornerShown)
        return saved;
    saved.setSize(saved.size().boundedTo(most));
    const QSize outer = saved.size() + FrameAllowance;
    // A saved corner is never below 1 (see ApplyOptionsToWindow).
    const QPoint first(qMax(room.left(), 1), qMax(room.top(), 1));
    saved.moveTo(qMax(first.x(), qMin(saved.left(), room.right() + 1 - outer.width())),
                 qMax(first.y(), qMin(saved.top(), room.bottom() + 1 - outer.height())));
    return saved;
}

// The test for the top bit is a sign test because the value is signed: 0x80000005 held in a qint32
// is -2147483643, so it takes the systemColor branch, while 0 and above go through ColorOfValue.
QColor OptionsColor(qint32 color, const QColor &systemColor) {
    // A system colour (top bit set) stands for the desktop's own colour.
    if (color < 0)
        return systemColor;
    return ColorOfValue(color);
}

} // namespace

MainWindow::MainWindow(ApplicationState &app, Desktop &desktop, QWidget *parent,
                       PageViewUse pageViewUse)
    : QMainWindow(parent), m_app(app), m_desktop(desktop),
      m_host(std::make_unique<WindowHost>(*this, app, desktop)), m_commands(new Commands(this)),
      m_clock([] { return QDateTime::currentDateTime(); }) {
    m_pageViewUse = pageViewUse;
    setObjectName(QStringLiteral("MainWindow"));
    SetCaption(ProductCaption());
    // Files dropped anywhere on the window are opened; the preview hands them on.
    setAcceptDrops(true);
    // Hints stay longer than Qt's default, set once for the program's life.
    QCoreApplication::instance()->installEventFilter(new HintDisplay(this));
    new EscapeCancel(*this, [this] {
        CancelRun();
        CancelLoading();
    });
    m_framePlacement = new FramePlacement(*this);

    m_preview = new PreviewEdit;
    BuildToolBar();
    BuildMenus();
    BuildPopupMenu();
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(BuildFastOptions());
    layout->addWidget(BuildPreviewAndPage(), 1);
    setCentralWidget(central);
    m_statusPanels = new StatusBarPanels(statusBar());
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    m_statisticsDialog = new StatisticsDialog(this);
    m_aboutBox = new AboutDialog(desktop, this);
    m_headingDialog = new HeadingDialog(app.Options, this);
    m_optionsDialog = new OptionsDialog(
        app, desktop, m_authorName, [this] { SaveAllSettings(); }, this);

    RetranslateUi();
    ConnectCommands();
    ConnectControls();
    ConnectOptionsDialog();
    AddLibraryManagerCommand();
    ApplyOptionsToWindow();
    ShowCaretPosition();
    PreviewChanged();
    AssignLanguageCommands();
    SelectStartUpLanguage();
    // Setting the window up is no edit of the (empty) text.
    m_preview->document()->setModified(false);
    m_startingUp = false;
    PageMayHaveChanged();
}

// Defined here and not in the header, because the unique_ptr member needs the complete WindowHost
// type to delete it, and the header only declares that class.
MainWindow::~MainWindow() = default;

// The buttons are made by the tool bar from the shared actions, so a command that is disabled or
// retranslated changes here and in the menus together. The captions stay empty until
// RetranslateUi.
void MainWindow::BuildToolBar() {
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    struct ToolBarButton {
        CommandId command;
        const char *name;
    };
    const ToolBarButton buttons[] = {
        {CommandId::NewFile, "newFileButton"},
        {CommandId::OpenFile, "openFileButton"},
        {CommandId::PasteFile, "pasteFileButton"},
        {CommandId::ChoosePath, "choosePathButton"},
        {CommandId::Convert, "convertButton"},
        {CommandId::GenerateFileName, "generateFileNameButton"},
        {CommandId::Font, "fontButton"},
        {CommandId::Options, "optionsButton"},
        {CommandId::Help, "helpButton"},
    };
    for (const ToolBarButton &button : buttons) {
        if (button.command == CommandId::Convert)
            m_toolBar->addSeparator();
        QAction *action = Command(button.command);
        m_toolBar->addAction(action);
        // The object names belong to the buttons, not to the actions, since the same action also
        // sits in a menu. widgetForAction finds the button only after addAction has created it.
        m_toolBar->widgetForAction(action)->setObjectName(QLatin1String(button.name));
    }
    // The Help button shows the help pointer.
    m_toolBar->widgetForAction(Command(CommandId::Help))->setCursor(Qt::WhatsThisCursor);
}

void MainWindow::BuildMenus() {
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->addActions({Command(CommandId::NewFile), Command(CommandId::OpenFile)});
    m_reopenMenu = m_fileMenu->addMenu(QString());
    // The encoding in use carries the mark.
    auto *encodings = new QActionGroup(m_reopenMenu);
    for (const EncodingChoice &choice : CommonEncodings()) {
        const QByteArray encoding = choice.icuName;
        QAction *item = m_reopenMenu->addAction(QLatin1String(choice.label));
        item->setCheckable(true);
        item->setData(encoding);
        encodings->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, encoding] { ReopenWithEncoding(encoding); });
    }
    m_reopenMenu->setEnabled(false);
    m_recentMenu = m_fileMenu->addMenu(QString());
    m_recentMenu->setObjectName(QStringLiteral("recentFilesMenu"));
    RefreshRecentMenu();
    m_fileMenu->addAction(Command(CommandId::PasteFile));
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({Command(CommandId::ChoosePath), Command(CommandId::GenerateFileName),
                            Command(CommandId::Convert)});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Command(CommandId::Options));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Command(CommandId::Exit));

    m_editMenu = menuBar()->addMenu(QString());
    m_editMenu->addActions({Command(CommandId::Cut), Command(CommandId::Copy),
                            Command(CommandId::Paste), Command(CommandId::SelectAll)});
    m_editMenu->addSeparator();
    m_editMenu->addActions(
        {Command(CommandId::Find), Command(CommandId::Replace), Command(CommandId::FindNext)});
    m_editMenu->addSeparator();
    m_editMenu->addAction(Command(CommandId::SaveToFile));
    m_editMenu->addSeparator();
    m_editMenu->addActions({Command(CommandId::Undo), Command(CommandId::Redo)});

#if QUILLMAR_PAGE_VIEW
    m_viewMenu = menuBar()->addMenu(QString());
    Command(CommandId::PageView)->setCheckable(true);
    Command(CommandId::PageView)->setChecked(true);
    m_viewMenu->addActions({Command(CommandId::PageView), Command(CommandId::RefreshPage)});
#endif

    m_informationMenu = menuBar()->addMenu(QString());
    m_informationMenu->addActions({Command(CommandId::About), Command(CommandId::Help),
                                   Command(CommandId::Statistics), Command(CommandId::Library)});

    m_languageMenu = menuBar()->addMenu(QString());
    m_languageMenu->addActions(
        {Command(CommandId::LanguageEnglish), Command(CommandId::LanguageGerman),
         Command(CommandId::LanguageRussian), Command(CommandId::LanguageDutch)});
}

// New, Open, Undo and Redo have commands of their own here, which ConnectCommands ties to the same
// handlers as their counterparts in the menu bar. The remaining entries are the very actions of
// the menus and share their state.
void MainWindow::BuildPopupMenu() {
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("previewMenu"));
    m_popupMenu->addActions({Command(CommandId::PopupNew), Command(CommandId::Cut),
                             Command(CommandId::Copy), Command(CommandId::Paste),
                             Command(CommandId::SelectAll)});
    m_popupMenu->addSeparator();
    m_popupMenu->addActions({Command(CommandId::PopupUndo), Command(CommandId::PopupRedo)});
    m_popupMenu->addSeparator();
    m_popupMenu->addActions({Command(CommandId::PopupOpen), Command(CommandId::SaveToFile)});
    m_popupMenu->addSeparator();
    m_popupMenu->addAction(Command(CommandId::Convert));
    m_preview->SetContextMenu(m_popupMenu);
}

QWidget *MainWindow::BuildFastOptions() {
    m_fastOptions = new QGroupBox(this);
    m_fastOptions->setObjectName(QStringLiteral("fastOptionsGroup"));
    m_saveAsLabel = new ClickLabel(m_fastOptions);
    m_saveAsLabel->setObjectName(QStringLiteral("outputNameLabel"));
    m_saveAsLabel->setCursor(Qt::PointingHandCursor);
    m_saveAsBox = new QLineEdit(m_fastOptions);
    m_saveAsBox->setObjectName(QStringLiteral("outputNameEdit"));
    m_saveAsBox->setReadOnly(true);
    ShowSaveAsBoxReadOnly();
    m_titleLabel = new ClickLabel(m_fastOptions);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setCursor(Qt::PointingHandCursor);
    m_titleBox = new QLineEdit(m_fastOptions);
    m_titleBox->setObjectName(QStringLiteral("titleEdit"));
    m_applyTitle = new QCheckBox(m_fastOptions);
    m_applyTitle->setObjectName(QStringLiteral("applyTitleBox"));
    m_paragraphLabel = new ClickLabel(m_fastOptions);
    m_paragraphLabel->setObjectName(QStringLiteral("paragraphRuleLabel"));
    m_paragraphLabel->setCursor(Qt::PointingHandCursor);
    m_paragraphRule = new QComboBox(m_fastOptions);
    m_paragraphRule->setObjectName(QStringLiteral("paragraphRuleBox"));
    // As wide as the longest rule name of the current language.
    m_paragraphRule->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int rule = 0; rule < ParagraphRuleCount; ++rule)
        m_paragraphRule->addItem(QString());

    // The paragraph rule shares the row of the "Save as" box, so that the
    // title box keeps its room in languages with long rule names.
    auto *grid = new QGridLayout(m_fastOptions);
    grid->addWidget(m_saveAsLabel, 0, 0);
    grid->addWidget(m_saveAsBox, 0, 1);
    grid->addWidget(m_paragraphLabel, 0, 2);
    grid->addWidget(m_paragraphRule, 0, 3);
    grid->addWidget(m_titleLabel, 1, 0);
    grid->addWidget(m_titleBox, 1, 1);
    grid->addWidget(m_applyTitle, 1, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    // Each label names its box for screen readers; Alt with the title's
    // letter focuses the title box with its text selected, while the
    // paragraph's letter does what a click on the label does.
    m_saveAsLabel->setBuddy(m_saveAsBox);
    m_titleLabel->setBuddy(m_titleBox);
    m_paragraphLabel->setBuddy(m_paragraphRule);
    m_paragraphLabel->SetAccessLetterClicks(true);
    m_titleBox->setMinimumWidth(200);
    m_saveAsBox->setMinimumWidth(200);
    return m_fastOptions;
}

QWidget *MainWindow::BuildPreviewGroup() {
    m_previewGroup = new QGroupBox(this);
    m_previewGroup->setObjectName(QStringLiteral("previewGroup"));
    auto *layout = new QVBoxLayout(m_previewGroup);
    layout->addWidget(m_preview);
    m_findBar = new FindBar(*m_preview, m_previewGroup);
    layout->addWidget(m_findBar);
    return m_previewGroup;
}

void MainWindow::RetranslateUi() {
    m_commands->Retranslate();
    m_toolBar->setWindowTitle(tr("Toolbar"));
    m_fileMenu->setTitle(tr("&File"));
    m_reopenMenu->setTitle(tr("Reopen with &encoding"));
    m_recentMenu->setTitle(tr("Recent &files"));
    // What an empty preview says to do.
    m_preview->setPlaceholderText(
        tr("Open a text file (Ctrl+O), paste one (Ctrl+I), drop it here or type it in, then "
           "Convert (Ctrl+R)."));
    m_editMenu->setTitle(tr("&Edit"));
    if (m_viewMenu)
        m_viewMenu->setTitle(tr("&View"));
    if (m_pageGroup)
        m_pageGroup->setTitle(tr("Page"));
    m_informationMenu->setTitle(tr("&Information"));
    m_languageMenu->setTitle(tr("&Language"));
    m_fastOptions->setTitle(tr("Fast options"));
    m_previewGroup->setTitle(tr("Preview"));
    m_preview->setAccessibleName(m_previewGroup->title());
    m_saveAsLabel->setText(tr("&Save as"));
    SetHint(m_saveAsLabel, tr("Suggested path and name of the resulting html file. Click to "
                              "change."));
    if (OutputFileName().isEmpty())
        SetHint(m_saveAsBox, tr("Path and name of the resulting html"));
    m_titleLabel->setText(tr("&Title"));
    SetHint(m_titleLabel, tr("Title for the converted html document"));
    SetHint(m_titleBox, tr("Current title"));
    m_applyTitle->setText(tr("Apply title"));
    SetHint(m_applyTitle, tr("Title will be applied to the resulting html file"));
    m_paragraphLabel->setText(tr("&Paragraph"));
    SetHint(m_paragraphLabel, tr("Select rule that best describes new paragraph"));
    ShowParagraphRuleHint();
    for (int rule = 0; rule < ParagraphRuleCount; ++rule)
        m_paragraphRule->setItemText(
            rule, QCoreApplication::translate("MainWindow", ParagraphRules[rule]));
    RefreshUndoCaptions();
}

void MainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
    // A new desktop theme: the preview's colours are chosen against it again.
    if (event->type() == QEvent::PaletteChange && m_preview) {
        ApplyPreviewColors(PreviewBackground());
        ShowSaveAsBoxReadOnly();
    }
}

void MainWindow::ConnectCommands() {
    const std::pair<CommandId, void (MainWindow::*)()> handlers[] = {
        {CommandId::NewFile, &MainWindow::NewFile},
        {CommandId::OpenFile, &MainWindow::OpenFile},
        {CommandId::PasteFile, &MainWindow::PasteFile},
        {CommandId::ChoosePath, &MainWindow::ChoosePath},
        {CommandId::GenerateFileName, &MainWindow::GenerateOutputName},
        {CommandId::Convert, &MainWindow::Convert},
        {CommandId::Font, &MainWindow::ChooseFont},
        {CommandId::Options, &MainWindow::OpenOptions},
        {CommandId::Help, &MainWindow::ShowHelp},
        {CommandId::Exit, &MainWindow::ExitProgram},
        {CommandId::Cut, &MainWindow::CutText},
        {CommandId::Copy, &MainWindow::CopyText},
        {CommandId::Paste, &MainWindow::PasteText},
        {CommandId::SelectAll, &MainWindow::SelectAllText},
        {CommandId::SaveToFile, &MainWindow::SaveTextToFile},
        {CommandId::Undo, &MainWindow::UndoEdit},
        {CommandId::Redo, &MainWindow::RedoEdit},
        {CommandId::Find, &MainWindow::ShowFindBar},
        {CommandId::Replace, &MainWindow::ShowReplaceBar},
        {CommandId::FindNext, &MainWindow::FindNextMatch},
        {CommandId::RefreshPage, &MainWindow::RefreshPageView},
        {CommandId::About, &MainWindow::ShowAbout},
        {CommandId::Statistics, &MainWindow::ShowStatistics},
        {CommandId::Library, &MainWindow::OpenLibrary},
        {CommandId::LibraryManager, &MainWindow::LaunchLibraryManager},
        {CommandId::PopupNew, &MainWindow::NewFile},
        {CommandId::PopupOpen, &MainWindow::OpenFile},
        {CommandId::PopupUndo, &MainWindow::UndoEdit},
        {CommandId::PopupRedo, &MainWindow::RedoEdit},
    };
    for (const auto &[command, handler] : handlers)
        connect(Command(command), &QAction::triggered, this, handler);
    connect(Command(CommandId::PageView), &QAction::toggled, this, &MainWindow::ShowPageView);
}

ActivityScope MainWindow::Busy(WindowActivity activity) {
    return {m_activity, activity, [this] { ApplyCommandStates(); }};
}

bool MainWindow::OwnConditionHolds(CommandId command) const {
    const QTextDocument *document = m_preview->document();
    switch (command) {
    case CommandId::Undo:
    case CommandId::PopupUndo:
        return document->isUndoAvailable();
    case CommandId::Redo:
    case CommandId::PopupRedo:
        return document->isRedoAvailable();
    default:
        return true;
    }
}

void MainWindow::ApplyCommandStates() {
    for (const CommandId command : m_commands->Ids())
        Command(command)->setEnabled(MayUse(command) && OwnConditionHolds(command));
    const bool idle = IsIdle();
    for (QWidget *control : std::initializer_list<QWidget *>{m_titleLabel, m_paragraphLabel,
                                                             m_saveAsLabel, m_applyTitle})
        control->setEnabled(idle);
    m_paragraphRule->setEnabled(idle && !m_app.Options.AutoPar &&
                                !UsesDocumentAnalysis(m_app.Options));
    // With the classic rules again, the list shows their rule, not the one
    // it showed for the document analysis.
    if (!UsesDocumentAnalysis(m_app.Options))
        m_paragraphRule->setCurrentIndex(static_cast<int>(m_app.Options.ParType));
    ShowParagraphRuleHint();
    m_titleBox->setReadOnly(!idle);
    m_preview->setReadOnly(!idle);
    m_reopenMenu->setEnabled(idle && !m_loadedFile.isEmpty());
    if (m_recentMenu != nullptr)
        m_recentMenu->setEnabled(idle && !RecentFileList(m_app.State.Recent).isEmpty());
    setAcceptDrops(idle);
}

// While the document analysis finds the structure, the list only shows the
// rule that names what the analysis found; the user chooses none.
void MainWindow::ShowParagraphRuleHint() {
    SetHint(m_paragraphRule,
            UsesDocumentAnalysis(m_app.Options)
                ? tr("The document analysis finds the paragraphs; this shows how it found them "
                     "separated in the last conversion")
                : m_paragraphLabel->toolTip());
}

void MainWindow::ConnectOptionsDialog() {
    connect(m_optionsDialog, &OptionsDialog::AutoParChanged, this,
            [this] { ApplyCommandStates(); });
    connect(m_optionsDialog, &OptionsDialog::StructureChanged, this,
            [this] { ApplyCommandStates(); });
    connect(m_optionsDialog, &OptionsDialog::BackgroundColorChosen, this,
            &MainWindow::ApplyPreviewColors);
    connect(m_optionsDialog, &OptionsDialog::HelpRequested, this, &MainWindow::ShowHelp);
    // "Change settings" of the heading dialog: the "Headings" page, then the
    // run's text searched again with what was chosen.
    m_headingDialog->SetChangeSettings(
        [this] { return ShowOptionsPage(OptionsDialog::HeadingsPage); },
        [this](HeadingList &headings) { SearchHeadingsAgain(headings); });
}

void MainWindow::ConnectControls() {
    connect(m_preview, &QPlainTextEdit::textChanged, this, &MainWindow::PreviewChanged);
    connect(m_preview, &QPlainTextEdit::modificationChanged, this, &QWidget::setWindowModified);
    // The page view follows the title box and the options as well as the text.
    connect(m_titleBox, &QLineEdit::textChanged, this, &MainWindow::PageMayHaveChanged);
    connect(m_optionsDialog, &QDialog::accepted, this, &MainWindow::PageMayHaveChanged);
    connect(m_preview, &PreviewEdit::UndoStateChanged, this, &MainWindow::RefreshUndoCaptions);
    connect(m_preview, &QPlainTextEdit::cursorPositionChanged, this,
            &MainWindow::ShowCaretPosition);
    connect(m_preview, &PreviewEdit::WebAddressClicked, this,
            [this](const QUrl &url) { m_desktop.OpenUrl(url); });
    connect(m_titleLabel, &ClickLabel::clicked, this, &MainWindow::ReplaceFirstLineWithTitle);
    connect(m_saveAsLabel, &ClickLabel::clicked, this, &MainWindow::ChoosePathIfEnabled);
    connect(m_paragraphLabel, &ClickLabel::clicked, this, &MainWindow::ToggleAutoParagraphs);
    connect(m_paragraphRule, &QComboBox::activated, this, &MainWindow::ParagraphRuleChanged);
    connect(m_applyTitle, &QCheckBox::toggled, this,
            [this](bool on) { m_app.Options.ApplyTitle = on; });
    // The caret display and the About shortcut listen to these controls;
    // the "Save as" box also opens the save dialog on a double click.
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_saveAsBox, m_titleBox, m_applyTitle, m_paragraphRule})
        control->installEventFilter(this);
    // The preview knows Ctrl+E as well (end of line on some desktops).
    m_preview->installEventFilter(this);
}

// Runs once, during construction. The separator is added only together with the command, so the
// menu does not end in a bare line when the manager is absent. ConnectCommands has connected the
// command in either case.
void MainWindow::AddLibraryManagerCommand() {
    if (!LibraryManagerPresent(ProgramDataFolder()))
        return;
    QAction *divider = m_informationMenu->addSeparator();
    divider->setObjectName(QStringLiteral("Divider"));
    m_informationMenu->addAction(Command(CommandId::LibraryManager));
}

void MainWindow::ApplyOptionsToWindow() {
    const ConversionOptions &o = m_app.Options;
    const WindowBounds &bounds = m_app.State.Window;
    // Top and Left are the frame's corner, as StoreWindowStateInOptions saves
    // them; a window saved on a larger screen or at another scale is made to fit.
    const QRect placed = FittedToScreen(
        QRect(qMax(bounds.Left, 1), qMax(bounds.Top, 1), bounds.Width, bounds.Height));
    m_framePlacement->Place(placed.topLeft());
    resize(placed.size());
    m_applyTitle->setChecked(o.ApplyTitle);
    Command(CommandId::PageView)->setChecked(bounds.PageView != 0);
    ShowPageView(bounds.PageView != 0);
    ApplyPreviewFont();
    const int stored = static_cast<int>(o.ParType);
    const ParagraphRule rule =
        stored >= 0 && stored < ParagraphRuleCount ? o.ParType : ParagraphRule::SmartSearch;
    m_paragraphRule->setCurrentIndex(static_cast<int>(rule));
    m_app.Options.ParType = rule;
    m_preview->SetWrapping(rule == ParagraphRule::SmartSearch);
    ApplyCommandStates();
}

void MainWindow::ApplyPreviewFont() {
    const ConversionOptions &o = m_app.Options;
    // Style is a set of bits, packed the same way by ChooseFont: 1 bold, 2 italic, 4 underline, 8
    // strike-out. A value of 5 therefore gives bold and underlined text. The size is kept at 1 or
    // more because QFont rejects a point size of zero or below.
    QFont font(o.Font.Name);
    font.setPointSize(qMax(1, o.Font.Size));
    font.setBold(o.Font.Style & 1);
    font.setItalic(o.Font.Style & 2);
    font.setUnderline(o.Font.Style & 4);
    font.setStrikeOut(o.Font.Style & 8);
    m_preview->setFont(font);
    ApplyPreviewColors(PreviewBackground());
}

// Falls back to the desktop's base colour in two cases: the stored text cannot be read as a
// colour, or it yields a negative value, which stands for a system colour.
QColor MainWindow::PreviewBackground() const {
    const QColor system = QPalette().color(QPalette::Base);
    qint32 background = 0;
    if (!HtmlHexToColor(m_app.Options.BackColor, background))
        return system;
    return OptionsColor(background, system);
}

// The background is the user's (white unless changed) while the desktop's text
// colour may be meant for a dark theme: the desktop's colours are used only
// where they are readable on it. A text colour the user chose stays as chosen.
void MainWindow::ApplyPreviewColors(const QColor &background) {
    // A default-constructed palette is the application's. The preview's own palette would not do
    // as the source, since it already holds the colours of an earlier call.
    const QPalette system;
    const qint32 chosenText = m_app.Options.Font.Color;
    const QColor text = chosenText < 0 ? ReadableTextColor(system.color(QPalette::Text), background)
                                       : OptionsColor(chosenText, QColor());
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    m_preview->setPalette(palette);
    m_preview->SetLinkColor(ReadableLinkColor(system.color(QPalette::Link), background));
}

// The "Save as" box is read-only and looks so: the window's colour in place
// of an edit box's, the text as readable as in a label.
void MainWindow::ShowSaveAsBoxReadOnly() {
    const QPalette system;
    QPalette palette = m_saveAsBox->palette();
    palette.setColor(QPalette::Base, system.color(QPalette::Window));
    palette.setColor(QPalette::Text, system.color(QPalette::WindowText));
    m_saveAsBox->setPalette(palette);
}

void MainWindow::StoreWindowStateInOptions() {
    ConversionOptions &o = m_app.Options;
    const QPoint frame = FramePlacement::FramePosition(*this);
    m_app.State.Window = {frame.y(), frame.x(), height(), width(),
                          Command(CommandId::PageView)->isChecked() ? 1 : 0};
    o.ApplyTitle = m_applyTitle->isChecked();
    // While the document analysis is chosen, the list shows its rule only.
    if (!UsesDocumentAnalysis(o))
        o.ParType = static_cast<ParagraphRule>(m_paragraphRule->currentIndex());
}

QString MainWindow::OutputFileName() const {
    return m_app.Document.OutputFileName;
}

// The document's name, the box and its hint are changed together here. Writing the document's
// field directly would leave the window showing the old name.
void MainWindow::SetOutputFileName(const QString &name) {
    m_app.Document.OutputFileName = name;
    m_saveAsBox->setText(name);
    // The box's hint names the whole path, also in the status bar.
    SetHint(m_saveAsBox, name);
}

NameInputs MainWindow::NameSources() const {
    return NameInputs{m_preview->PreviewText(), m_authorName, m_clock(), QLocale::system(),
                      QDir::currentPath()};
}

void MainWindow::ShowMessage(const QString &text) {
    m_desktop.ShowMessage(this, text);
}

bool MainWindow::ShowOptionsPage(int page) {
    return m_optionsDialog->ShowOnPage(page);
}

// The window's present state is collected first, or the file would get the bounds and choices of
// the last call. An exception from a failed save goes on to the caller; SwitchLanguage relies on
// that to stop the switch.
void MainWindow::SaveAllSettings() {
    StoreWindowStateInOptions();
    SaveSettings(m_app, m_lastOpenedFile);
}

// The question about unsaved text comes before anything is stopped or stored, so that answering no
// leaves the window as it was. It is not asked while a run is under way.
void MainWindow::closeEvent(QCloseEvent *event) {
    if (!m_app.RunUnderWay && !MayDiscardText()) {
        event->ignore();
        return;
    }
    // A run under way stops at its next line, a load at its next step; the
    // window closes regardless.
    CancelRun();
    CancelLoading();
    StoreWindowStateInOptions();
    try {
        SaveSettings(m_app, m_lastOpenedFile);
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error); // a failed save never keeps the window open
    }
    event->accept();
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    ShowCaretPosition();
    m_preview->setFocus();
}

// Handled here because QMainWindow would show the tip as a temporary status bar message, which
// hides the panels. The empty tip sent when the pointer leaves a control goes the same way and
// clears the text.
bool MainWindow::event(QEvent *event) {
    if (event->type() == QEvent::StatusTip) {
        // ShowHint: panel 1 shows the hint of whatever the pointer rests on.
        m_statusPanels->SetHintText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
    FormKeyDown(event);
    QMainWindow::keyPressEvent(event);
}

// Returning true without accepting the override keeps the control from claiming the key, and the
// shortcut still fires. Other events are only observed and passed on, so typing and clicks work as
// usual. The preview is left out of the key handling because its cursorPositionChanged signal
// already updates the caret display.
bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    // A line edit claims Ctrl+E (end of line) before the window's shortcut
    // sees it; About must open from the title and "Save as" boxes too.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->keyCombination() ==
            Command(CommandId::About)->shortcut()[0])
        return true;
    if (event->type() == QEvent::KeyPress && watched != m_preview)
        FormKeyDown(static_cast<QKeyEvent *>(event));
    else if (watched == m_saveAsBox && event->type() == QEvent::MouseButtonDblClick)
        ChoosePathIfEnabled();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::FormKeyDown(QKeyEvent *) {
    // Escape is watched for the whole window by EscapeCancel.
    ShowCaretPosition();
}

// Accepting the drag here is what lets Qt deliver the later move and drop events. dragMoveEvent
// repeats the test so that the answer stays the same while the pointer moves.
void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
    if (CarriesLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event) {
    if (CarriesLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event) {
    if (!MayUse(CommandId::OpenFile)) {
        event->ignore();
        return;
    }
    QString path;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            path = url.toLocalFile();
            break;
        }
    }
    // The drop is released in every case; a file that fails reports itself.
    event->acceptProposedAction();
    if (!path.isEmpty())
        OpenDroppedFile(path);
    ShowCaretPosition();
}

} // namespace quillmar
