// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace quillmar {

namespace {

// One table drives both the creation of the actions and their texts. The constructor makes a
// QAction for each row, files it in m_actions under the row's command and then calls Retranslate,
// which fills in caption, tooltip and status tip from the same rows. Retranslate can run again
// after a language switch, because it replaces texts and leaves icons and shortcuts alone. A
// command must have one row only, since a second insert under the same key would replace the first
// action.
struct TCommandSpec {
    // The key under which the action is stored and found again in m_actions.
    TCommand command;
    const char *objectName;
    // The untranslated source text in UTF-8; it is also the lookup key for the translation, so
    // changing it here detaches the existing translations.
    const char *caption;
    const char *hint; // tooltip and status-bar hint; none when empty
    // NoKey when the command has no shortcut.
    QKeyCombination shortcut;
    const char *themeIcon; // none when empty
    // Used when the theme lacks the icon or themeIcon is empty; NoIcon when there is no such
    // substitute.
    QStyle::StandardPixmap fallbackIcon;
};

// A default QKeyCombination holds Qt::Key_unknown, which no row uses as a real shortcut, so it can
// mark the absence of one.
constexpr QKeyCombination NoKey{};
// SP_CustomBase is where a style's own pixmap values begin and is not one of Qt's standard icons,
// so it can stand for "none" without hiding a usable one.
constexpr QStyle::StandardPixmap NoIcon = QStyle::SP_CustomBase;

// Captions and hints are translated in the context of the main window, with
// an access letter (&) unique within each menu. The languages keep their own
// names in every interface language.
const TCommandSpec CommandSpecs[] = {
    {TCommand::NewFile, "Create", QT_TRANSLATE_NOOP("TForm1", "&New file"),
     QT_TRANSLATE_NOOP("TForm1", "New"), Qt::CTRL | Qt::Key_N, "document-new", QStyle::SP_FileIcon},
    {TCommand::OpenFile, "Open1", QT_TRANSLATE_NOOP("TForm1", "&Open file"),
     QT_TRANSLATE_NOOP("TForm1", "Open file"), Qt::CTRL | Qt::Key_O, "document-open",
     QStyle::SP_DialogOpenButton},
    {TCommand::PasteFile, "Paste1", QT_TRANSLATE_NOOP("TForm1", "&Paste file"),
     QT_TRANSLATE_NOOP("TForm1", "Paste file from clipboard"), Qt::CTRL | Qt::Key_I, "edit-paste",
     QStyle::SP_FileDialogContentsView},
    {TCommand::ChoosePath, "Savepath1", QT_TRANSLATE_NOOP("TForm1", "C&hoose path"),
     QT_TRANSLATE_NOOP("TForm1", "Choose path to save html"), Qt::CTRL | Qt::Key_S,
     "document-save-as", QStyle::SP_DialogSaveButton},
    {TCommand::GenerateFileName, "Generatefilename1",
     QT_TRANSLATE_NOOP("TForm1", "&Generate file name"),
     QT_TRANSLATE_NOOP("TForm1", "Generate file name"), Qt::CTRL | Qt::Key_G, "view-refresh",
     QStyle::SP_BrowserReload},
    {TCommand::Convert, "Convert1", QT_TRANSLATE_NOOP("TForm1", "Con&vert"),
     QT_TRANSLATE_NOOP("TForm1", "Convert and save"), Qt::CTRL | Qt::Key_R, "system-run",
     QStyle::SP_MediaPlay},
    {TCommand::Font, "Font1", QT_TRANSLATE_NOOP("TForm1", "&Font"),
     QT_TRANSLATE_NOOP("TForm1", "Choose font face and font color"), NoKey,
     "preferences-desktop-font", QStyle::SP_FileDialogDetailedView},
    {TCommand::Options, "Options1", QT_TRANSLATE_NOOP("TForm1", "Op&tions"),
     QT_TRANSLATE_NOOP("TForm1", "Options"), Qt::CTRL | Qt::Key_P, "preferences-system",
     QStyle::SP_FileDialogListView},
    {TCommand::Help, "Help1", QT_TRANSLATE_NOOP("TForm1", "&Help"),
     QT_TRANSLATE_NOOP("TForm1", "Help"), QKeyCombination(Qt::Key_F1), "help-contents",
     QStyle::SP_DialogHelpButton},
    {TCommand::Exit, "Exit1", QT_TRANSLATE_NOOP("TForm1", "E&xit"), "", Qt::SHIFT | Qt::Key_F4,
     "application-exit", QStyle::SP_DialogCloseButton},
    {TCommand::Cut, "Cut1", QT_TRANSLATE_NOOP("TForm1", "Cu&t"), "", Qt::CTRL | Qt::Key_X,
     "edit-cut", NoIcon},
    {TCommand::Copy, "Copy1", QT_TRANSLATE_NOOP("TForm1", "&Copy"), "", Qt::CTRL | Qt::Key_C,
     "edit-copy", NoIcon},
    {TCommand::Paste, "Paste2", QT_TRANSLATE_NOOP("TForm1", "&Paste"), "", Qt::CTRL | Qt::Key_V,
     "edit-paste", NoIcon},
    {TCommand::SelectAll, "Selectall1", QT_TRANSLATE_NOOP("TForm1", "Select &all"), "",
     Qt::CTRL | Qt::Key_A, "edit-select-all", NoIcon},
    {TCommand::SaveToFile, "Savetofile1", QT_TRANSLATE_NOOP("TForm1", "&Save to file"), "",
     Qt::CTRL | Qt::Key_T, "document-save", NoIcon},
    {TCommand::Undo, "Undo2", QT_TRANSLATE_NOOP("TForm1", "&Undo"), "", Qt::CTRL | Qt::Key_Z,
     "edit-undo", NoIcon},
    {TCommand::Redo, "Redo2", QT_TRANSLATE_NOOP("TForm1", "&Redo"), "", Qt::CTRL | Qt::Key_Y,
     "edit-redo", NoIcon},
    {TCommand::About, "N2", QT_TRANSLATE_NOOP("TForm1", "&About"), "", Qt::CTRL | Qt::Key_E,
     "help-about", NoIcon},
    {TCommand::Statistics, "N1", QT_TRANSLATE_NOOP("TForm1", "&Statistics"), "",
     Qt::CTRL | Qt::Key_D, "", NoIcon},
    {TCommand::Library, "Library1", QT_TRANSLATE_NOOP("TForm1", "&Library"), "",
     Qt::CTRL | Qt::Key_L, "", NoIcon},
    {TCommand::LibraryManager, "Lib", QT_TRANSLATE_NOOP("TForm1", "Library &manager"),
     QT_TRANSLATE_NOOP("TForm1", "Click to launch Library manager"), Qt::ALT | Qt::Key_L,
     "system-file-manager", QStyle::SP_DirIcon},
    {TCommand::LanguageEnglish, "LanguageEnglish", "&English", "", NoKey, "", NoIcon},
    {TCommand::LanguageGerman, "LanguageGerman", "&Deutsch", "", NoKey, "", NoIcon},
    {TCommand::LanguageRussian, "LanguageRussian", "&Русский", "", NoKey, "", NoIcon},
    {TCommand::LanguageDutch, "LanguageDutch", "&Nederlands", "", NoKey, "", NoIcon},
    {TCommand::PopupNew, "New2", QT_TRANSLATE_NOOP("TForm1", "&New"), "", Qt::CTRL | Qt::Key_N, "",
     NoIcon},
    {TCommand::PopupOpen, "Open2", QT_TRANSLATE_NOOP("TForm1", "&Open"), "", Qt::CTRL | Qt::Key_O,
     "", NoIcon},
    {TCommand::PopupUndo, "Undo1", QT_TRANSLATE_NOOP("TForm1", "&Undo"), "", Qt::CTRL | Qt::Key_Z,
     "", NoIcon},
    {TCommand::PopupRedo, "Redo1", QT_TRANSLATE_NOOP("TForm1", "&Redo"), "", Qt::CTRL | Qt::Key_Y,
     "", NoIcon},
};

// The theme's icon comes first, then the style's standard icon, then a null icon. Cut, for
// example, has a theme name but NoIcon, so it shows no icon where the theme lacks "edit-cut";
// Statistics has neither and gets a null icon at once.
QIcon CommandIcon(const TCommandSpec &spec, const QStyle *style) {
    const QIcon fallback =
        spec.fallbackIcon == NoIcon ? QIcon() : style->standardIcon(spec.fallbackIcon);
    // Rows without a theme name skip the theme lookup.
    if (*spec.themeIcon == '\0')
        return fallback;
    return QIcon::fromTheme(QLatin1String(spec.themeIcon), fallback);
}

// Picks out the rows whose captions bypass translation. A further language needs its command added
// here as well as a table row, or Retranslate would pass its name to the translator.
bool IsLanguageCommand(TCommand command) {
    return command == TCommand::LanguageEnglish || command == TCommand::LanguageGerman ||
           command == TCommand::LanguageRussian || command == TCommand::LanguageDutch;
}

} // namespace

// The window must not be null: its style supplies the fallback icons. It also becomes the parent
// of this object.
TCommands::TCommands(QWidget *window) : QObject(window) {
    for (const TCommandSpec &spec : CommandSpecs) {
        // The window owns the action and deletes it with its other children; m_actions only refers
        // to it.
        auto *action = new QAction(window);
        action->setObjectName(QLatin1String(spec.objectName));
        if (spec.shortcut != NoKey)
            action->setShortcut(QKeySequence(spec.shortcut));
        action->setIcon(CommandIcon(spec, window->style()));
        m_actions.insert(spec.command, action);
    }
    // This has to follow the loop, because Retranslate looks up the action of every row and uses
    // it unchecked.
    Retranslate();
}

void TCommands::Retranslate() {
    for (const TCommandSpec &spec : CommandSpecs) {
        // The constructor has inserted an action for each row of this same table, so the lookup
        // finds one; for a key not inserted it would give a null pointer.
        QAction *action = m_actions.value(spec.command);
        // Language names are decoded directly from UTF-8, which the Cyrillic one needs, and so
        // read the same in every interface language.
        action->setText(IsLanguageCommand(spec.command)
                            ? QString::fromUtf8(spec.caption)
                            : QCoreApplication::translate("TForm1", spec.caption));
        // An empty hint is not sent to the translator and stays a null text.
        const QString hint =
            *spec.hint ? QCoreApplication::translate("TForm1", spec.hint) : QString();
        // Without a hint the tooltip is the translated caption without its access mark, so "E&xit"
        // shows as "Exit". The caption must therefore be set before this line.
        action->setToolTip(hint.isEmpty() ? action->text().remove(u'&') : hint);
        // The caption does not stand in here: a command without a hint leaves the status bar
        // empty.
        action->setStatusTip(hint);
    }
}

} // namespace quillmar
