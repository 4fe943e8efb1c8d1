// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filemanageractions.h"

#include "platform/desktopverbs.h"

#include <QDir>

namespace quillmar {

namespace {

// Composes the paths and texts of three action files for one MIME type, one for each file manager
// format, and leaves writing them to the caller. TypeActionFiles pairs each path helper with its
// text helper; TypeActionPaths calls the same path helpers, so both name the same files. A path
// depends on the data folder and the type but not on the executable, so a program that has moved
// still leads to the same files.
const QString ActionName = QStringLiteral("Convert to html");

// quillmar-convert-<type with "/" as "-"> and the format's extension.
QString ActionFileName(const QString &mimeType, const QString &extension) {
    QString type = mimeType;
    // A slash would be read as a folder separator: "text/markdown" with ".desktop" gives
    // "quillmar-convert-text-markdown.desktop".
    type.replace(u'/', u'-');
    return QStringLiteral("quillmar-convert-") + type + extension;
}

QString DolphinPath(const QString &dataHome, const QString &mimeType) {
    // cleanPath drops the trailing slash, so one is added before the file name. It also merges
    // doubled ones: a data home of "/d/" gives "/d/kio/servicemenus" and then the name.
    return QDir::cleanPath(dataHome + QStringLiteral("/kio/servicemenus/")) + u'/' +
           ActionFileName(mimeType, QStringLiteral(".desktop"));
}

QString NemoPath(const QString &dataHome, const QString &mimeType) {
    return QDir::cleanPath(dataHome + QStringLiteral("/nemo/actions/")) + u'/' +
           ActionFileName(mimeType, QStringLiteral(".nemo_action"));
}

QString FileManagerActionsPath(const QString &dataHome, const QString &mimeType) {
    return QDir::cleanPath(dataHome + QStringLiteral("/file-manager/actions/")) + u'/' +
           ActionFileName(mimeType, QStringLiteral(".desktop"));
}

// Dolphin runs service menus of the user's folder only when they are
// executable, and only those of the service type below (KF5; KF6 ignores it).
QByteArray DolphinText(const QString &executablePath, const QString &mimeType) {
    // The name in Actions must match the one in the [Desktop Action convertToHtml] group, which
    // holds the label, the icon and the command.
    return (QStringLiteral("[Desktop Entry]\n"
                           "Type=Service\n"
                           "MimeType=") +
            mimeType +
            QStringLiteral(";\n"
                           "Actions=convertToHtml;\n"
                           "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
                           "\n"
                           "[Desktop Action convertToHtml]\n"
                           "Name=") +
            ActionName + QStringLiteral("\nIcon=quillmar\nExec=") +
            ExecKeyValue(executablePath, QStringLiteral("%f")) + u'\n')
        .toUtf8();
}

// %F is Nemo's list of the selected paths; the selection is one file.
QByteArray NemoText(const QString &executablePath, const QString &mimeType) {
    return (QStringLiteral("[Nemo Action]\n"
                           "Name=") +
            ActionName + QStringLiteral("\nComment=") + ActionName + QStringLiteral("\nExec=") +
            ExecKeyValue(executablePath, QStringLiteral("%F")) +
            QStringLiteral("\nIcon-Name=quillmar\n"
                           "Selection=s\n"
                           "Mimetypes=") +
            mimeType + QStringLiteral(";\n"))
        .toUtf8();
}

// The FileManager-Actions format: the action and one profile that holds the
// command and the condition.
QByteArray FileManagerActionsText(const QString &executablePath, const QString &mimeType) {
    // Profiles refers to the [X-Action-Profile convert] group by the last word of its heading;
    // renaming just one of them would part the action from its command.
    return (QStringLiteral("[Desktop Entry]\n"
                           "Type=Action\n"
                           "Name=") +
            ActionName +
            QStringLiteral("\nIcon=quillmar\n"
                           "Profiles=convert;\n"
                           "\n"
                           "[X-Action-Profile convert]\n"
                           "Name=") +
            ActionName + QStringLiteral("\nExec=") +
            ExecKeyValue(executablePath, QStringLiteral("%f")) + QStringLiteral("\nMimeTypes=") +
            mimeType + QStringLiteral(";\n"))
        .toUtf8();
}

} // namespace

QList<ActionFile> TypeActionFiles(const QString &dataHome, const QString &executablePath,
                                  const QString &mimeType) {
    // The last value of each entry is the Executable flag, set for the Dolphin file alone; whoever
    // writes the files has to apply it.
    return {
        {DolphinPath(dataHome, mimeType), DolphinText(executablePath, mimeType), true},
        {NemoPath(dataHome, mimeType), NemoText(executablePath, mimeType), false},
        {FileManagerActionsPath(dataHome, mimeType),
         FileManagerActionsText(executablePath, mimeType), false},
    };
}

QStringList TypeActionPaths(const QString &dataHome, const QString &mimeType) {
    // A format added to TypeActionFiles needs its path here as well, or callers that look for or
    // remove files by this list would miss it.
    return {DolphinPath(dataHome, mimeType), NemoPath(dataHome, mimeType),
            FileManagerActionsPath(dataHome, mimeType)};
}

QString LegacyVerbEntryPath(const QString &dataHome, const QString &mimeType) {
    // The file name equals that of the Dolphin menu; only the folder tells the two apart.
    return ApplicationsFolder(dataHome) + u'/' +
           ActionFileName(mimeType, QStringLiteral(".desktop"));
}

} // namespace quillmar
