// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include "engine/headingdetector.h"
#include "library/librarycommands.h"
#include "platform/fileerror.h"
#include "platform/programfolder.h"
#include "settings/colorhex.h"
#include "ui/aboutbox.h"
#include "ui/clicklabel.h"
#include "ui/colorvalue.h"
#include "ui/desktop.h"
#include "ui/encodingchoices.h"
#include "ui/escapecancel.h"
#include "ui/frameplacement.h"
#include "ui/headingdialog.h"
#include "ui/hintdisplay.h"
#include "ui/optionsdialog.h"
#include "ui/previewedit.h"
#include "ui/readablecolors.h"
#include "ui/settingswiring.h"
#include "ui/statisticsdialog.h"
#include "ui/statuspanels.h"
#include "ui/windowhost.h"
#include "workflow/headlesshost.h"
#include "workflow/outputnames.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillmar {

namespace {

// Builds the main window, ties its commands and controls to their handlers, and carries settings
// between the shared application state and the widgets. The constructor creates the widgets
// without wording, RetranslateUi fills in the texts, and the options are applied after the
// handlers are connected, so the order of its calls matters. The preview and m_app are what the
// handlers work on; the output name is kept in m_app and mirrored in a box. On closing, the
// window's bounds and choices go back into the state before it is saved.
void SetHint(QWidget *widget, const QString &hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

// The paragraph rules in the order of ParType.
const char *const ParagraphRules[] = {
    QT_TRANSLATE_NOOP("TForm1", "Space (Tab)"),  QT_TRANSLATE_NOOP("TForm1", "Empty string"),
    QT_TRANSLATE_NOOP("TForm1", "Enter"),        QT_TRANSLATE_NOOP("TForm1", "Leave as is"),
    QT_TRANSLATE_NOOP("TForm1", "Smart Search"),
};
// Must equal the number of entries in ParagraphRules: RetranslateUi indexes the array up to this
// count, and ApplyOptionsToWindow checks a stored ParType against it.
constexpr int ParagraphRuleCount = 5;

// The top bit of a qint32 is its sign, so a test below zero is enough: -1 gives systemColor, while
// 0 and above are turned into a colour by ColorOfValue.
QColor OptionsColor(qint32 color, const QColor &systemColor) {
    // A system colour (top bit set) stands for the desktop's own colour.
    if (color < 0)
        return systemColor;
    return ColorOfValue(color);
}

} // namespace

// NameSources calls m_clock each time it runs, so a file name gets the time of its making and not
// that of the start.
TForm1::TForm1(TApplicationState &app, TDesktop &desktop, QWidget *parent)
    : QMainWindow(parent), m_app(app), m_desktop(desktop),
      m_host(std::make_unique<TWindowHost>(*this, app, desktop)), m_commands(new TCommands(this)),
      m_clock([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(ProductCaption());
    // Files dropped anywhere on the window are opened; the preview hands them on.
    setAcceptDrops(true);
    // Hints stay longer than Qt's default, set once for the program's life.
    QCoreApplication::instance()->installEventFilter(new THintDisplay(this));
    // A conversion or a load may be under way, so both are told to stop; closeEvent takes the same
    // two steps.
    new TEscapeCancel(*this, [this] {
        m_app.Run.CancelRequested = true;
        CancelLoading();
    });
    m_framePlacement = new TFramePlacement(*this);

    // Created first because BuildPopupMenu hands it the context menu. It has no parent until the
    // layout in BuildPreviewGroup makes it a child of the group box.
    m_preview = new TPreviewEdit;
    BuildToolBar();
    BuildMenus();
    BuildPopupMenu();
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(BuildFastOptions());
    // The stretch factor of 1 gives the preview the spare height when the window grows; the fast
    // options have none.
    layout->addWidget(BuildPreviewGroup(), 1);
    setCentralWidget(central);
    m_statusPanels = new TStatusPanels(statusBar());
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    m_statisticsDialog = new TForm4(this);
    m_aboutBox = new TAboutBox(desktop, this);
    m_headingDialog = new TForm5(app.Options, this);
    // The dialog saves through this callback, so the window's present bounds and choices are
    // stored together with what was set in the dialog.
    m_optionsDialog = new TForm2(
        app, desktop, m_authorName, [this] { SaveAllSettings(); }, this);

    // Has to wait until the toolbar, menus and boxes exist, since it writes to them without a null
    // check.
    RetranslateUi();
    ConnectCommands();
    ConnectControls();
    ConnectOptionsDialog();
    AddLibraryManagerCommand();
    ApplyOptionsToWindow();
    ShowCaretPosition();
    // Called by hand because no edit has happened yet: it brings the title box and the Undo and
    // Redo commands in line with the text as it stands.
    RichEdit1Change();
    AssignLanguageCommands();
    SelectStartUpLanguage();
    // Setting the window up is no edit of the (empty) text.
    m_preview->document()->setModified(false);
    m_startingUp = false;
}

// Defined here, where windowhost.h is included, since a std::unique_ptr can delete an object only
// where its full type is known.
TForm1::~TForm1() = default;

// The buttons are made from the same actions as the menu entries, so enabling or renaming a
// command shows in both places. The title stays empty until RetranslateUi sets it.
void TForm1::BuildToolBar() {
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    struct TButton {
        TCommand command;
        const char *name;
    };
    // The order of this table is the order of the buttons on the bar.
    const TButton buttons[] = {
        {TCommand::NewFile, "ToolButton1"},   {TCommand::OpenFile, "ToolButton2"},
        {TCommand::PasteFile, "ToolButton3"}, {TCommand::ChoosePath, "ToolButton4"},
        {TCommand::Convert, "ToolButton7"},   {TCommand::GenerateFileName, "ToolButton6"},
        {TCommand::Font, "ToolButton8"},      {TCommand::Options, "ToolButton9"},
        {TCommand::Help, "ToolButton10"},
    };
    for (const TButton &button : buttons) {
        if (button.command == TCommand::Convert)
            m_toolBar->addSeparator();
        QAction *action = Command(button.command);
        m_toolBar->addAction(action);
        // The bar creates the button when the action is added, so widgetForAction would return
        // null if it were asked before addAction.
        m_toolBar->widgetForAction(action)->setObjectName(QLatin1String(button.name));
    }
    // The Help button shows the help pointer.
    m_toolBar->widgetForAction(Command(TCommand::Help))->setCursor(Qt::WhatsThisCursor);
}

// The menus get empty titles here and their wording in RetranslateUi, which runs again on a
// language change. The members keep the menus for that and, in the case of m_informationMenu, for
// AddLibraryManagerCommand.
void TForm1::BuildMenus() {
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->addActions({Command(TCommand::NewFile), Command(TCommand::OpenFile)});
    m_reopenMenu = m_fileMenu->addMenu(QString());
    for (const TEncodingChoice &choice : CommonEncodings()) {
        // Captured by value below, because the handler runs long after the loop variable is gone.
        const QByteArray encoding = choice.icuName;
        connect(m_reopenMenu->addAction(QLatin1String(choice.label)), &QAction::triggered, this,
                [this, encoding] { ReopenWithEncoding(encoding); });
    }
    // There is no file to read again yet. SetLoadedFile enables the menu for a file that was
    // opened or dropped and disables it for new or pasted text.
    m_reopenMenu->setEnabled(false);
    m_fileMenu->addAction(Command(TCommand::PasteFile));
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({Command(TCommand::ChoosePath), Command(TCommand::GenerateFileName),
                            Command(TCommand::Convert)});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Command(TCommand::Options));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Command(TCommand::Exit));

    m_editMenu = menuBar()->addMenu(QString());
    m_editMenu->addActions({Command(TCommand::Cut), Command(TCommand::Copy),
                            Command(TCommand::Paste), Command(TCommand::SelectAll)});
    m_editMenu->addSeparator();
    m_editMenu->addAction(Command(TCommand::SaveToFile));
    m_editMenu->addSeparator();
    m_editMenu->addActions({Command(TCommand::Undo), Command(TCommand::Redo)});

    m_informationMenu = menuBar()->addMenu(QString());
    m_informationMenu->addActions({Command(TCommand::About), Command(TCommand::Help),
                                   Command(TCommand::Statistics), Command(TCommand::Library)});

    m_languageMenu = menuBar()->addMenu(QString());
    m_languageMenu->addActions(
        {Command(TCommand::LanguageEnglish), Command(TCommand::LanguageGerman),
         Command(TCommand::LanguageRussian), Command(TCommand::LanguageDutch)});
}

// Undo and Redo are separate actions here, so RefreshUndoCaptions must enable them along with
// those of the Edit menu. The captions that name the kind of edit go to the Edit menu's pair
// alone.
void TForm1::BuildPopupMenu() {
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_popupMenu->addActions({Command(TCommand::PopupNew), Command(TCommand::Cut),
                             Command(TCommand::Copy), Command(TCommand::Paste),
                             Command(TCommand::SelectAll)});
    m_popupMenu->addSeparator();
    m_popupMenu->addActions({Command(TCommand::PopupUndo), Command(TCommand::PopupRedo)});
    m_popupMenu->addSeparator();
    m_popupMenu->addActions({Command(TCommand::PopupOpen), Command(TCommand::SaveToFile)});
    m_popupMenu->addSeparator();
    m_popupMenu->addAction(Command(TCommand::Convert));
    m_preview->SetContextMenu(m_popupMenu);
}

QWidget *TForm1::BuildFastOptions() {
    m_fastOptions = new QGroupBox(this);
    m_fastOptions->setObjectName(QStringLiteral("GroupBox1"));
    m_saveAsLabel = new TClickLabel(m_fastOptions);
    m_saveAsLabel->setObjectName(QStringLiteral("Label4"));
    m_saveAsLabel->setCursor(Qt::PointingHandCursor);
    m_saveAsBox = new QLineEdit(m_fastOptions);
    m_saveAsBox->setObjectName(QStringLiteral("Edit4"));
    // The name is changed through SetOutputFileName, which updates the stored name as well. Text
    // typed here would change the box and leave m_app.Document behind.
    m_saveAsBox->setReadOnly(true);
    m_titleLabel = new TClickLabel(m_fastOptions);
    m_titleLabel->setObjectName(QStringLiteral("Label3"));
    m_titleLabel->setCursor(Qt::PointingHandCursor);
    m_titleBox = new QLineEdit(m_fastOptions);
    m_titleBox->setObjectName(QStringLiteral("Edit3"));
    m_applyTitle = new QCheckBox(m_fastOptions);
    m_applyTitle->setObjectName(QStringLiteral("CheckBox1"));
    m_paragraphLabel = new TClickLabel(m_fastOptions);
    m_paragraphLabel->setObjectName(QStringLiteral("Label7"));
    m_paragraphLabel->setCursor(Qt::PointingHandCursor);
    m_paragraphRule = new QComboBox(m_fastOptions);
    m_paragraphRule->setObjectName(QStringLiteral("ComboBox2"));
    // As wide as the longest rule name of the current language.
    m_paragraphRule->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Empty items reserve the indexes 0 to 4, because setItemText in RetranslateUi has no effect
    // on an index that does not exist. Replacing only the texts also keeps the current choice when
    // the language changes.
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
    // Spans columns 2 and 3, below the paragraph label and its box.
    grid->addWidget(m_applyTitle, 1, 2, 1, 2);
    // The two line edits share column 1 and take the extra width when the window is widened.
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

QWidget *TForm1::BuildPreviewGroup() {
    m_previewGroup = new QGroupBox(this);
    m_previewGroup->setObjectName(QStringLiteral("GroupBox2"));
    auto *layout = new QVBoxLayout(m_previewGroup);
    layout->addWidget(m_preview);
    return m_previewGroup;
}

// Runs once from the constructor and again on each language change, so whatever it sets must not
// depend on being set for the first time.
void TForm1::RetranslateUi() {
    m_commands->Retranslate();
    m_toolBar->setWindowTitle(tr("Toolbar"));
    m_fileMenu->setTitle(tr("&File"));
    m_reopenMenu->setTitle(tr("Reopen with &encoding"));
    m_editMenu->setTitle(tr("&Edit"));
    m_informationMenu->setTitle(tr("&Information"));
    m_languageMenu->setTitle(tr("&Language"));
    m_fastOptions->setTitle(tr("Fast options"));
    m_previewGroup->setTitle(tr("Preview"));
    // Taken from the group's title after that was translated, so screen readers hear the name in
    // the current language.
    m_preview->setAccessibleName(m_previewGroup->title());
    m_saveAsLabel->setText(tr("&Save as"));
    SetHint(m_saveAsLabel, tr("Suggested path and name of the resulting html file. Click to "
                              "change."));
    // Once there is a name, SetOutputFileName has made the full path the hint of this box, and a
    // language change must not replace it with the general text.
    if (OutputFileName().isEmpty())
        SetHint(m_saveAsBox, tr("Path and name of the resulting html"));
    m_titleLabel->setText(tr("&Title"));
    SetHint(m_titleLabel, tr("Title for the converted html document"));
    SetHint(m_titleBox, tr("Current title"));
    m_applyTitle->setText(tr("Apply title"));
    SetHint(m_applyTitle, tr("Title will be applied to the resulting html file"));
    m_paragraphLabel->setText(tr("&Paragraph"));
    SetHint(m_paragraphLabel, tr("Select rule that best describes new paragraph"));
    SetHint(m_paragraphRule, m_paragraphLabel->toolTip());
    for (int rule = 0; rule < ParagraphRuleCount; ++rule)
        m_paragraphRule->setItemText(rule,
                                     QCoreApplication::translate("TForm1", ParagraphRules[rule]));
    // Kept after the commands' own Retranslate, because the Undo and Redo captions are put
    // together from a translated word and the kind of the latest edit.
    RefreshUndoCaptions();
}

void TForm1::changeEvent(QEvent *event) {
    // Qt sends this event when a translator is installed or removed, so an open window changes its
    // wording without a restart.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
    // A new desktop theme: the preview's colours are chosen against it again.
    if (event->type() == QEvent::PaletteChange && m_preview)
        ApplyPreviewColors(PreviewBackground());
}

// Pairs commands with handlers; some share one, as NewFile and PopupNew both lead to CreateClick.
// The language commands are not in this table, and a command added without an entry here is not
// connected by it. The checked argument of triggered is dropped, since the handlers take none.
void TForm1::ConnectCommands() {
    const std::pair<TCommand, void (TForm1::*)()> handlers[] = {
        {TCommand::NewFile, &TForm1::CreateClick},
        {TCommand::OpenFile, &TForm1::ToolButton2Click},
        {TCommand::PasteFile, &TForm1::ToolButton3Click},
        {TCommand::ChoosePath, &TForm1::ToolButton4Click},
        {TCommand::GenerateFileName, &TForm1::ToolButton6Click},
        {TCommand::Convert, &TForm1::ToolButton7Click},
        {TCommand::Font, &TForm1::ToolButton8Click},
        {TCommand::Options, &TForm1::ToolButton9Click},
        {TCommand::Help, &TForm1::Help1Click},
        {TCommand::Exit, &TForm1::Exit1Click},
        {TCommand::Cut, &TForm1::Cut1Click},
        {TCommand::Copy, &TForm1::Copy1Click},
        {TCommand::Paste, &TForm1::Paste2Click},
        {TCommand::SelectAll, &TForm1::Selectall1Click},
        {TCommand::SaveToFile, &TForm1::Savetofile1Click},
        {TCommand::Undo, &TForm1::Undo2Click},
        {TCommand::Redo, &TForm1::Redo2Click},
        {TCommand::About, &TForm1::N2Click},
        {TCommand::Statistics, &TForm1::N1Click},
        {TCommand::Library, &TForm1::Library1Click},
        {TCommand::LibraryManager, &TForm1::LibClick},
        {TCommand::PopupNew, &TForm1::CreateClick},
        {TCommand::PopupOpen, &TForm1::Open1Click},
        {TCommand::PopupUndo, &TForm1::Undo2Click},
        {TCommand::PopupRedo, &TForm1::Redo2Click},
    };
    for (const auto &[command, handler] : handlers)
        connect(Command(command), &QAction::triggered, this, handler);
}

void TForm1::ConnectOptionsDialog() {
    // The rule box can be used only while AutoPar is off; ApplyOptionsToWindow and Label7Click
    // keep the same rule.
    connect(m_optionsDialog, &TForm2::AutoParChanged, m_paragraphRule,
            [this](bool on) { m_paragraphRule->setEnabled(!on); });
    // Shows the chosen colour at once without writing it to the options. The next ApplyPreviewFont
    // or theme change goes back to what BackColor holds.
    connect(m_optionsDialog, &TForm2::BackgroundColorChosen, this, &TForm1::ApplyPreviewColors);
    connect(m_optionsDialog, &TForm2::HelpRequested, this, &TForm1::Help1Click);
    // "Change settings" of the heading dialog: the "Headings" page, then the
    // run's text searched again with what was chosen.
    m_headingDialog->SetChangeSettings(
        [this] { return ShowOptionsPage(TForm2::HeadingsPage); },
        [this](THeadingList &headings) {
            // Built anew for each search, so it is made from the options as they are after the
            // settings page, and with the heading list that the dialog passes in.
            TRunContext context{m_app.Options, m_app.Run, headings, *m_host};
            SearchHeadings(context);
        });
}

void TForm1::ConnectControls() {
    // Also emitted when the program replaces the text, which is why RichEdit1Change returns early
    // while m_loading is set.
    connect(m_preview, &QPlainTextEdit::textChanged, this, &TForm1::RichEdit1Change);
    connect(m_preview, &TPreviewEdit::UndoStateChanged, this, &TForm1::RefreshUndoCaptions);
    connect(m_preview, &QPlainTextEdit::cursorPositionChanged, this, &TForm1::ShowCaretPosition);
    connect(m_preview, &TPreviewEdit::WebAddressClicked, this,
            [this](const QUrl &url) { m_desktop.OpenUrl(url); });
    connect(m_titleLabel, &TClickLabel::clicked, this, &TForm1::Label3Click);
    connect(m_saveAsLabel, &TClickLabel::clicked, this, &TForm1::Savepath1Click);
    connect(m_paragraphLabel, &TClickLabel::clicked, this, &TForm1::Label7Click);
    // Emitted for a choice made by the user, not for setCurrentIndex. Code that changes the index
    // has to refresh the preview itself, as Label7Click does.
    connect(m_paragraphRule, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    // Unlike activated, toggled also fires for a change made in code; when ApplyOptionsToWindow
    // sets the box, this writes back the value it has just read.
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

// Needs m_informationMenu, so it runs after BuildMenus. Without a manager in the data folder the
// menu gets neither the entry nor the divider.
void TForm1::AddLibraryManagerCommand() {
    if (!LibraryManagerPresent(ProgramDataFolder()))
        return;
    QAction *divider = m_informationMenu->addSeparator();
    divider->setObjectName(QStringLiteral("Divider"));
    m_informationMenu->addAction(Command(TCommand::LibraryManager));
}

// The counterpart of StoreWindowStateInOptions: a value stored there has to be read here in the
// same meaning.
void TForm1::ApplyOptionsToWindow() {
    const TConversionOptions &o = m_app.Options;
    // Corner coordinates below 1 are raised to 1: a stored Left of -8, from a window pushed past
    // the left edge, places the frame at 1.
    const WindowBounds &bounds = m_app.State.Window;
    // Top and Left are the frame's corner, as StoreWindowStateInOptions saves them.
    m_framePlacement->Place(QPoint(qMax(bounds.Left, 1), qMax(bounds.Top, 1)));
    // Sets the size without the frame, which matches the height() and width() that were stored.
    resize(bounds.Width, bounds.Height);
    m_applyTitle->setChecked(o.ApplyTitle);
    ApplyPreviewFont();
    // A stored rule outside 0 to 4, say 7 or -1, becomes ParSmartSearch.
    const int rule = o.ParType >= 0 && o.ParType < ParagraphRuleCount ? o.ParType : ParSmartSearch;
    m_paragraphRule->setCurrentIndex(rule);
    // Writes the corrected rule back, so that the options agree with what the box shows. The
    // wrapping is set by hand as well, because setCurrentIndex does not run ComboBox2Change.
    m_app.Options.ParType = rule;
    m_preview->SetWrapping(rule == ParSmartSearch);
    m_paragraphRule->setEnabled(!o.AutoPar);
}

void TForm1::ApplyPreviewFont() {
    const TConversionOptions &o = m_app.Options;
    QFont font(o.Font.Name);
    // Qt refuses a point size of zero or less, so a stored 0 becomes 1.
    font.setPointSize(qMax(1, o.Font.Size));
    // The bits of Style are those that ToolButton8Click stores: 1 bold, 2 italic, 4 underline, 8
    // strike-out. A value of 5 therefore gives a bold, underlined font.
    font.setBold(o.Font.Style & 1);
    font.setItalic(o.Font.Style & 2);
    font.setUnderline(o.Font.Style & 4);
    font.setStrikeOut(o.Font.Style & 8);
    m_preview->setFont(font);
    ApplyPreviewColors(PreviewBackground());
}

// Falls back to the desktop's base colour in two cases: when BackColor cannot be read as a colour,
// and when the value read is negative and so stands for a system colour.
QColor TForm1::PreviewBackground() const {
    const QColor system = QPalette().color(QPalette::Base);
    qint32 background = 0;
    if (!HtmlHexToColor(m_app.Options.BackColor, background))
        return system;
    return OptionsColor(background, system);
}

// The background is the user's (white unless changed) while the desktop's text
// colour may be meant for a dark theme: the desktop's colours are used only
// where they are readable on it. A text colour the user chose stays as chosen.
void TForm1::ApplyPreviewColors(const QColor &background) {
    // A fresh palette carries the application's colours. The preview's own palette would not do,
    // since its Base and Text were overwritten by earlier calls.
    const QPalette system;
    const qint32 chosenText = m_app.Options.Font.Color;
    // A negative value is dealt with in the first branch, so OptionsColor gets 0 or above here and
    // its empty fallback colour is not used.
    const QColor text = chosenText < 0 ? ReadableTextColor(system.color(QPalette::Text), background)
                                       : OptionsColor(chosenText, QColor());
    // Starts from the preview's present palette, so that roles other than Base and Text, such as
    // the selection colours, stay as they are.
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    m_preview->setPalette(palette);
    // The link colour has no option here, so it starts from the desktop's and is fitted to the
    // background on each call.
    m_preview->SetLinkColor(ReadableLinkColor(system.color(QPalette::Link), background));
}

void TForm1::StoreWindowStateInOptions() {
    TConversionOptions &o = m_app.Options;
    const QRect frame = frameGeometry();
    // The corner is the frame's but the size is that of the window without its frame, as
    // ApplyOptionsToWindow expects. The values go in by position as top, left, height, width: a
    // frame at x 100, y 50 around an 800 by 600 window gives {50, 100, 600, 800}.
    m_app.State.Window = {frame.top(), frame.left(), height(), width()};
    o.ApplyTitle = m_applyTitle->isChecked();
    // The index serves as ParType directly, because the box lists the rules in that order.
    o.ParType = m_paragraphRule->currentIndex();
}

QString TForm1::OutputFileName() const {
    return m_app.Document.OutputFileName;
}

// Keeps the stored name, the box and its hint in step; setting one of them elsewhere would let
// them differ.
void TForm1::SetOutputFileName(const QString &name) {
    m_app.Document.OutputFileName = name;
    m_saveAsBox->setText(name);
    // The box's hint names the whole path, also in the status bar.
    SetHint(m_saveAsBox, name);
}

// Collects the text, time and folder afresh on each call. A caller that brings in a new document
// must put it into the preview first, or the old text would be passed on for the name.
TNameSources TForm1::NameSources() const {
    return TNameSources{m_preview->PreviewText(), m_authorName, m_clock(), QLocale::system(),
                        QDir::currentPath()};
}

void TForm1::ShowMessage(const QString &text) {
    m_desktop.ShowMessage(this, text);
}

bool TForm1::ShowOptionsPage(int page) {
    return m_optionsDialog->ShowOnPage(page);
}

// Stores the window's state first, so that the save includes it. An exception from SaveSettings
// goes on to the caller, whereas closeEvent catches it and reports it.
void TForm1::SaveAllSettings() {
    StoreWindowStateInOptions();
    SaveSettings(m_app, m_lastOpenedFile);
}

void TForm1::closeEvent(QCloseEvent *event) {
    // During a run the question about changed text is skipped. Otherwise a cancelled question, or
    // a conversion that did not finish, keeps the window open, and this is settled before anything
    // is cancelled or stored.
    if (!m_app.Run.Running && !MayDiscardText()) {
        event->ignore();
        return;
    }
    // A run under way stops at its next line, a load at its next step; the
    // window closes regardless.
    m_app.Run.CancelRequested = true;
    CancelLoading();
    StoreWindowStateInOptions();
    try {
        SaveSettings(m_app, m_lastOpenedFile);
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error); // a failed save never keeps the window open
    }
    event->accept();
}

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    ShowCaretPosition();
    m_preview->setFocus();
}

bool TForm1::event(QEvent *event) {
    if (event->type() == QEvent::StatusTip) {
        // ShowHint: panel 1 shows the hint of whatever the pointer rests on.
        m_statusPanels->SetHintText(static_cast<QStatusTipEvent *>(event)->tip());
        // The base class would show the tip as a temporary message across the status bar, so the
        // event ends here. The empty tip that Qt sends when the pointer leaves a widget clears the
        // panel the same way.
        return true;
    }
    return QMainWindow::event(event);
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    FormKeyDown(event);
    QMainWindow::keyPressEvent(event);
}

// Apart from the shortcut case the filter only watches: it passes events on, so the control still
// handles the key or the click itself.
bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    // A line edit claims Ctrl+E (end of line) before the window's shortcut
    // sees it; About must open from the title and "Save as" boxes too.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->keyCombination() ==
            Command(TCommand::About)->shortcut()[0])
        return true;
    // The preview is left out because its caret moves are already reported by
    // cursorPositionChanged.
    if (event->type() == QEvent::KeyPress && watched != m_preview)
        FormKeyDown(static_cast<QKeyEvent *>(event));
    else if (watched == m_saveAsBox && event->type() == QEvent::MouseButtonDblClick)
        Savepath1Click();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormKeyDown(QKeyEvent *) {
    // Escape is watched for the whole window by TEscapeCancel.
    ShowCaretPosition();
}

// Unless the drag is accepted on entering, Qt sends no further move or drop events for it. Drags
// without local files are left unaccepted.
void TForm1::dragEnterEvent(QDragEnterEvent *event) {
    if (CarriesLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent *event) {
    if (CarriesLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event) {
    QString path;
    // The first local file wins: from a web address followed by two files, the first of the two is
    // opened and the other is ignored.
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            path = url.toLocalFile();
            break;
        }
    }
    // The drop is released in every case; a file that fails reports itself.
    event->acceptProposedAction();
    // Stays empty when no address was a local file, and then nothing is loaded.
    if (!path.isEmpty())
        OpenDroppedFile(path);
    // OpenDroppedFile does not refresh the caret display itself, so it is done here, also after a
    // load that was refused or failed.
    ShowCaretPosition();
}

} // namespace quillmar
