// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>

class QAction;
class QWidget;

namespace quillmar {

// Every command of the main window. Menus, the toolbar and the preview's
// context menu show these actions; none of them makes an action of its own.
enum class CommandId {
    NewFile,
    OpenFile,
    PasteFile,
    ChoosePath,
    GenerateFileName,
    Convert,
    Font,
    Options,
    Help,
    Exit,
    Cut,
    Copy,
    Paste,
    SelectAll,
    SaveToFile,
    Undo,
    Redo,
    Find,
    Replace,
    FindNext,
    PageView,
    RefreshPage,
    About,
    Statistics,
    Library,
    LibraryManager,
    LanguageEnglish,
    LanguageGerman,
    LanguageRussian,
    LanguageDutch,
    // The preview's context menu names some commands differently and keeps
    // plain Undo and Redo captions; these actions live only in that menu.
    PopupNew,
    PopupOpen,
    PopupUndo,
    PopupRedo,
};

// Creates every action once, with its caption, hint, shortcut and icon (the
// desktop's icon theme first, Qt's standard icon otherwise).
class Commands : public QObject {
    Q_OBJECT
public:
    explicit Commands(QWidget *window);

    QAction *operator[](CommandId command) const { return m_actions.value(command); }
    QList<CommandId> Ids() const { return m_actions.keys(); }
    // Captions and hints again, after the interface language changed.
    void Retranslate();

private:
    QHash<CommandId, QAction *> m_actions;
};

} // namespace quillmar
