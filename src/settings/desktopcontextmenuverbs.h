// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/contextmenuverbs.h"

#include <QString>

namespace quillmar {

// The verbs as file-manager actions in the user's data folder (see
// platform/filemanageractions.h and platform/nautilusscript.h): per extension
// a Nemo and a FileManager-Actions file, and the one Dolphin service menu and
// the one Nautilus script naming every ticked extension. Each extension is
// its own verb, whatever its MIME type shares with another. Nothing is
// cached: every call looks at the folders anew.
class DesktopContextMenuVerbs : public ContextMenuVerbs {
public:
    // executablePath is what a registered verb runs; dataHome is the folder
    // below which the file managers look for their actions.
    DesktopContextMenuVerbs(const QString &executablePath, const QString &dataHome);

    // The running program's verbs: its own executable, $XDG_DATA_HOME.
    static DesktopContextMenuVerbs ForRunningProgram();

    QString FileTypeOf(const QString &extension) const override;
    // True when an action file of the extension exists, whatever it holds,
    // when the service menu or the script names it, or when an older
    // version's file of its MIME type is still there.
    bool VerbRegistered(const QString &extension) const override;
    // Both throw FileError for what the file system refuses (a folder that
    // cannot be written), after doing what it allows. Both remove an older
    // version's files of the extension's type.
    void RegisterVerb(const QString &extension) override;
    void UnregisterVerb(const QString &extension) override;

private:
    void RemoveLegacyFiles(const QString &fileType) const;
    void UpdateDolphinServiceMenu(const QString &extension, bool registered) const;
    void UpdateNautilusScript(const QString &extension, bool registered) const;

    QString m_executablePath;
    QString m_dataHome;
};

} // namespace quillmar
