// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace quillmar {

namespace {

// Turns one static table into the main window's actions. The constructor walks the table once,
// makes an action for each row and files it in m_actions under the row's id; it then calls
// Retranslate, which walks the same table again and sets the texts. A language change can
// therefore repeat the second pass alone, leaving shortcuts, icons and the action objects as they
// are. Rows hold untranslated literals, so each pass starts from the source text and not from the
// previous language.
struct CommandDefinition {
    // Must be unique in the table: a second row with the same id would replace the first action in
    // m_actions, and lookups would no longer reach that one.
    CommandId command{};
    const char *objectName = nullptr;
    const char *caption = nullptr;
    // Write "" for no hint, not nullptr: Retranslate reads the first character without a null
    // check.
    const char *hint = nullptr; // tooltip and status-bar hint; none when empty
    QKeyCombination shortcut;
    // Also "" and not nullptr when there is none, as CommandIcon reads its first character.
    const char *themeIcon = nullptr; // none when empty
    // A row without an icon has to say NoIcon: the {} default is the enum's zero value, which is a
    // real standard pixmap.
    QStyle::StandardPixmap fallbackIcon{};
    // A second key, the one other editors use for the same command.
    QKeyCombination alternateShortcut = QKeyCombination();
};

// A default QKeyCombination holds Qt::Key_unknown. It equals the default of alternateShortcut, so
// rows that leave out the second key need not mention it.
constexpr QKeyCombination NoKey{};
// SP_CustomBase starts the range Qt leaves to custom styles, so no built-in icon has this value.
// It serves as a marker and is not passed to standardIcon.
constexpr QStyle::StandardPixmap NoIcon = QStyle::SP_CustomBase;

// Captions and hints are translated in the context of the main window, with
// an access letter (&) unique within each menu. The languages keep their own
// names in every interface language.
const CommandDefinition CommandDefinitions[] = {
    {CommandId::NewFile, "newFileAction", QT_TRANSLATE_NOOP("MainWindow", "&New file"),
     QT_TRANSLATE_NOOP("MainWindow", "New"), Qt::CTRL | Qt::Key_N, "document-new",
     QStyle::SP_FileIcon},
    {CommandId::OpenFile, "openFileAction", QT_TRANSLATE_NOOP("MainWindow", "&Open file"),
     QT_TRANSLATE_NOOP("MainWindow", "Open file"), Qt::CTRL | Qt::Key_O, "document-open",
     QStyle::SP_DialogOpenButton},
    {CommandId::PasteFile, "pasteFileAction", QT_TRANSLATE_NOOP("MainWindow", "&Paste file"),
     QT_TRANSLATE_NOOP("MainWindow", "Paste file from clipboard"), Qt::CTRL | Qt::Key_I,
     "edit-paste", QStyle::SP_FileDialogContentsView},
    {CommandId::ChoosePath, "choosePathAction", QT_TRANSLATE_NOOP("MainWindow", "C&hoose path"),
     QT_TRANSLATE_NOOP("MainWindow", "Choose path to save html"), Qt::CTRL | Qt::Key_S,
     "document-save-as", QStyle::SP_DialogSaveButton},
    {CommandId::GenerateFileName, "generateFileNameAction",
     QT_TRANSLATE_NOOP("MainWindow", "&Generate file name"),
     QT_TRANSLATE_NOOP("MainWindow", "Generate file name"), Qt::CTRL | Qt::Key_G, "view-refresh",
     QStyle::SP_BrowserReload},
    {CommandId::Convert, "convertAction", QT_TRANSLATE_NOOP("MainWindow", "Con&vert"),
     QT_TRANSLATE_NOOP("MainWindow", "Convert and save"), Qt::CTRL | Qt::Key_R, "system-run",
     QStyle::SP_MediaPlay},
    {CommandId::Font, "fontAction", QT_TRANSLATE_NOOP("MainWindow", "&Font"),
     QT_TRANSLATE_NOOP("MainWindow", "Choose font face and font color"), NoKey,
     "preferences-desktop-font", QStyle::SP_FileDialogDetailedView},
    {CommandId::Options, "optionsAction", QT_TRANSLATE_NOOP("MainWindow", "Op&tions"),
     QT_TRANSLATE_NOOP("MainWindow", "Options"), Qt::CTRL | Qt::Key_P, "preferences-system",
     QStyle::SP_FileDialogListView},
    {CommandId::Help, "helpAction", QT_TRANSLATE_NOOP("MainWindow", "&Help"),
     QT_TRANSLATE_NOOP("MainWindow", "Help"), QKeyCombination(Qt::Key_F1), "help-contents",
     QStyle::SP_DialogHelpButton},
    {CommandId::Exit, "exitAction", QT_TRANSLATE_NOOP("MainWindow", "E&xit"), "",
     Qt::SHIFT | Qt::Key_F4, "application-exit", QStyle::SP_DialogCloseButton,
     Qt::CTRL | Qt::Key_Q},
    {CommandId::Cut, "cutAction", QT_TRANSLATE_NOOP("MainWindow", "Cu&t"), "", Qt::CTRL | Qt::Key_X,
     "edit-cut", NoIcon},
    {CommandId::Copy, "copyAction", QT_TRANSLATE_NOOP("MainWindow", "&Copy"), "",
     Qt::CTRL | Qt::Key_C, "edit-copy", NoIcon},
    {CommandId::Paste, "pasteAction", QT_TRANSLATE_NOOP("MainWindow", "&Paste"), "",
     Qt::CTRL | Qt::Key_V, "edit-paste", NoIcon},
    {CommandId::SelectAll, "selectAllAction", QT_TRANSLATE_NOOP("MainWindow", "Select &all"), "",
     Qt::CTRL | Qt::Key_A, "edit-select-all", NoIcon},
    {CommandId::SaveToFile, "saveToFileAction", QT_TRANSLATE_NOOP("MainWindow", "&Save to file"),
     "", Qt::CTRL | Qt::Key_T, "document-save", NoIcon},
    {CommandId::Undo, "undoAction", QT_TRANSLATE_NOOP("MainWindow", "&Undo"), "",
     Qt::CTRL | Qt::Key_Z, "edit-undo", NoIcon},
    {CommandId::Redo, "redoAction", QT_TRANSLATE_NOOP("MainWindow", "&Redo"), "",
     Qt::CTRL | Qt::Key_Y, "edit-redo", NoIcon, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    {CommandId::Find, "findAction", QT_TRANSLATE_NOOP("MainWindow", "&Find..."), "",
     Qt::CTRL | Qt::Key_F, "edit-find", NoIcon},
    {CommandId::Replace, "replaceAction", QT_TRANSLATE_NOOP("MainWindow", "R&eplace..."), "",
     Qt::CTRL | Qt::Key_H, "edit-find-replace", NoIcon},
    {CommandId::FindNext, "findNextAction", QT_TRANSLATE_NOOP("MainWindow", "Find &next"), "",
     QKeyCombination(Qt::Key_F3), "go-down-search", NoIcon},
    {CommandId::PageView, "pageViewAction", QT_TRANSLATE_NOOP("MainWindow", "&Page view"),
     QT_TRANSLATE_NOOP("MainWindow", "Show the converted page beside the text"),
     QKeyCombination(Qt::Key_F9), "view-split-left-right", NoIcon},
    {CommandId::RefreshPage, "refreshPageAction",
     QT_TRANSLATE_NOOP("MainWindow", "&Refresh page view"), "", QKeyCombination(Qt::Key_F5),
     "view-refresh", NoIcon},
    {CommandId::About, "aboutAction", QT_TRANSLATE_NOOP("MainWindow", "&About"), "",
     Qt::CTRL | Qt::Key_E, "help-about", NoIcon},
    {CommandId::Statistics, "statisticsAction", QT_TRANSLATE_NOOP("MainWindow", "&Statistics"), "",
     Qt::CTRL | Qt::Key_D, "", NoIcon},
    {CommandId::Library, "libraryAction", QT_TRANSLATE_NOOP("MainWindow", "&Library"), "",
     Qt::CTRL | Qt::Key_L, "", NoIcon},
    {CommandId::LibraryManager, "libraryManagerAction",
     QT_TRANSLATE_NOOP("MainWindow", "Library &manager"),
     QT_TRANSLATE_NOOP("MainWindow", "Click to launch Library manager"), Qt::ALT | Qt::Key_L,
     "system-file-manager", QStyle::SP_DirIcon},
    {CommandId::LanguageEnglish, "LanguageEnglish", "&English", "", NoKey, "", NoIcon},
    {CommandId::LanguageGerman, "LanguageGerman", "&Deutsch", "", NoKey, "", NoIcon},
    {CommandId::LanguageRussian, "LanguageRussian", "&Русский", "", NoKey, "", NoIcon},
    {CommandId::LanguageDutch, "LanguageDutch", "&Nederlands", "", NoKey, "", NoIcon},
    {CommandId::PopupNew, "previewNewAction", QT_TRANSLATE_NOOP("MainWindow", "&New"), "",
     Qt::CTRL | Qt::Key_N, "", NoIcon},
    {CommandId::PopupOpen, "previewOpenAction", QT_TRANSLATE_NOOP("MainWindow", "&Open"), "",
     Qt::CTRL | Qt::Key_O, "", NoIcon},
    {CommandId::PopupUndo, "previewUndoAction", QT_TRANSLATE_NOOP("MainWindow", "&Undo"), "",
     Qt::CTRL | Qt::Key_Z, "", NoIcon},
    {CommandId::PopupRedo, "previewRedoAction", QT_TRANSLATE_NOOP("MainWindow", "&Redo"), "",
     Qt::CTRL | Qt::Key_Y, "", NoIcon},
};

// Convert, for example, gets "system-run" from the theme or else SP_MediaPlay; Cut gets "edit-cut"
// or else no icon; Statistics, with neither, gets an empty one.
QIcon CommandIcon(const CommandDefinition &definition, const QStyle *style) {
    const QIcon fallback =
        definition.fallbackIcon == NoIcon ? QIcon() : style->standardIcon(definition.fallbackIcon);
    if (*definition.themeIcon == '\0')
        return fallback;
    // fromTheme returns the fallback when the current theme has no icon of that name.
    return QIcon::fromTheme(QLatin1String(definition.themeIcon), fallback);
}

// A new language needs its id here as well as a row in the table; otherwise Retranslate looks its
// name up in the translations.
bool IsLanguageCommand(CommandId command) {
    return command == CommandId::LanguageEnglish || command == CommandId::LanguageGerman ||
           command == CommandId::LanguageRussian || command == CommandId::LanguageDutch;
}

} // namespace

// The window is the parent of this object and of each action, so Qt deletes them with it. Icons
// are chosen here only, with the style the window has at this moment.
Commands::Commands(QWidget *window) : QObject(window) {
    for (const CommandDefinition &definition : CommandDefinitions) {
        auto *action = new QAction(window);
        action->setObjectName(QLatin1String(definition.objectName));
        QList<QKeySequence> keys;
        // The main key goes first because menus show the first of an action's shortcuts: Exit
        // shows Shift+F4 and also answers to Ctrl+Q. Font has neither key and ends up with an
        // empty list.
        for (const QKeyCombination key : {definition.shortcut, definition.alternateShortcut}) {
            if (key != NoKey)
                keys.append(QKeySequence(key));
        }
        action->setShortcuts(keys);
        action->setIcon(CommandIcon(definition, window->style()));
        m_actions.insert(definition.command, action);
    }
    // Has to follow the loop, since Retranslate expects an action for every row.
    Retranslate();
}

void Commands::Retranslate() {
    for (const CommandDefinition &definition : CommandDefinitions) {
        // value() gives nullptr for an unknown id, and the result is used unchecked; this holds
        // because the constructor inserted every row of the same table.
        QAction *action = m_actions.value(definition.command);
        // Language names skip the translation and are decoded as UTF-8, which the Cyrillic caption
        // needs.
        action->setText(IsLanguageCommand(definition.command)
                            ? QString::fromUtf8(definition.caption)
                            : QCoreApplication::translate("MainWindow", definition.caption));
        const QString hint = *definition.hint
                                 ? QCoreApplication::translate("MainWindow", definition.hint)
                                 : QString();
        // Must come after setText, as the substitute is built from the caption just translated:
        // "Cu&t" gives the tooltip "Cut". Only the copy loses its access letter.
        action->setToolTip(hint.isEmpty() ? action->text().remove(u'&') : hint);
        // Gets the bare hint, so a command without one has a tooltip but an empty status tip.
        action->setStatusTip(hint);
    }
}

} // namespace quillmar
