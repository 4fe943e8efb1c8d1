// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/contextmenuverbs.h"

#include <QString>

namespace quillmar {

// The verbs as desktop entries in the user's applications folder (see
// platform/desktopverbs.h). Extensions of one MIME type (".txt" and ".asc")
// share one entry. Nothing is cached: every call looks at the folder anew.
class TDesktopContextMenuVerbs : public TContextMenuVerbs {
public:
    // executablePath is what a registered verb runs; dataHome is the folder
    // whose applications/ subfolder holds the entries.
    TDesktopContextMenuVerbs(const QString &executablePath, const QString &dataHome);

    // The running program's verbs: its own executable, $XDG_DATA_HOME.
    static TDesktopContextMenuVerbs ForRunningProgram();

    QString FileTypeOf(const QString &extension) const override;
    // True when the type's entry exists, whatever it holds.
    bool VerbRegistered(const QString &extension) const override;
    // These two skip silently what the file system refuses (a folder that
    // cannot be written): the next load shows the state the folder really has.
    void RegisterVerb(const QString &extension) override;
    void UnregisterVerb(const QString &extension) override;

private:
    QString EntryPath(const QString &fileType) const;

    QString m_executablePath;
    QString m_dataHome;
};

} // namespace quillmar
