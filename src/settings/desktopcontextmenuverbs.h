// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/contextmenuverbs.h"

#include <QString>

namespace quillmar {

// The verbs as file-manager actions in the user's data folder (see
// platform/filemanageractions.h and platform/nautilusscript.h): per MIME type
// a Dolphin, a Nemo and a FileManager-Actions file, and the one Nautilus
// script naming every ticked type. Extensions of one MIME type (".txt" and
// ".asc") share one verb. Nothing is cached: every call looks at the folders
// anew.
class DesktopContextMenuVerbs : public ContextMenuVerbs {
public:
    // executablePath is what a registered verb runs; dataHome is the folder
    // below which the file managers look for their actions.
    DesktopContextMenuVerbs(const QString &executablePath, const QString &dataHome);

    // The running program's verbs: its own executable, $XDG_DATA_HOME.
    static DesktopContextMenuVerbs ForRunningProgram();

    QString FileTypeOf(const QString &extension) const override;
    // True when any action file of the type exists, whatever it holds (an
    // application entry of an older version included).
    bool VerbRegistered(const QString &extension) const override;
    // These two skip silently what the file system refuses (a folder that
    // cannot be written): the next load shows the state the folders really
    // have. Both remove an older version's application entry of the type.
    void RegisterVerb(const QString &extension) override;
    void UnregisterVerb(const QString &extension) override;

private:
    void RemoveLegacyEntry(const QString &fileType) const;
    void UpdateNautilusScript(const QString &fileType, bool registered) const;

    QString m_executablePath;
    QString m_dataHome;
};

} // namespace quillmar
