// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/batchconversion.h"

#include "platform/paths.h"
#include "workflow/fileloading.h"

#include <QDir>
#include <QFileInfo>

namespace quillmar {

namespace {

bool HasWildcards(const QString &name) {
    return name.contains(u'*') || name.contains(u'?');
}

} // namespace

QStringList MatchCommandLinePattern(const QString &pattern) {
    const QString folderPart = FolderPart(pattern);
    const QString folder = folderPart.isEmpty() ? WithTrailingBackslash(QDir::currentPath())
                                                : WithTrailingBackslash(folderPart);
    const QString namePattern = FileNamePart(pattern);
    if (namePattern.isEmpty())
        return {};
    if (!HasWildcards(namePattern)) {
        const QFileInfo info(folder + namePattern);
        return info.exists() || info.isSymLink() ? QStringList{folder + namePattern}
                                                 : QStringList{};
    }
    const QDir dir(folder);
    const QStringList names = dir.entryList(
        {namePattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name);
    QStringList paths;
    for (const QString &name : names)
        paths.append(folder + name);
    return paths;
}

QString BatchOutputName(const QString &sourcePath) {
    return ChangeFileExtension(sourcePath, QStringLiteral(".html"));
}

TRunOutcome ConvertBatchFile(TApplicationState &app, TConversionHost &host, const QString &path,
                             const QString &outputName) {
    app.Document.PreviewText = LoadDocumentFile(path);
    app.Document.TitleText = TitleFromText(app.Document.PreviewText);
    app.Document.OutputFileName = outputName;
    TRunContext ctx{app.Options, app.Run, app.Headings, host};
    return ConversionRun(ctx);
}

} // namespace quillmar
