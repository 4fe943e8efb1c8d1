#include "workflow/batchconversion.h"

#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/folderlisting.h"
#include "platform/pathbytes.h"
#include "platform/paths.h"
#include "workflow/fileloading.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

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
        return info.exists() || info.isSymLink() || IdentityOf(folder + namePattern)
                   ? QStringList{folder + namePattern}
                   : QStringList{};
    }
    if (!IdentityOf(folder))
        return {};
    const QRegularExpression wildcard =
        QRegularExpression::fromWildcard(namePattern, Qt::CaseInsensitive);
    QStringList names;
    for (const QString &name : FolderEntryNames(folder)) {
        // Bytes that are no UTF-8 match "?" and "*" like any other character.
        if (wildcard.match(PathForMatching(name)).hasMatch())
            names.append(name);
    }
    std::sort(names.begin(), names.end());
    QStringList paths;
    for (const QString &name : std::as_const(names))
        paths.append(folder + name);
    return paths;
}

QString BatchOutputName(const QString &sourcePath) {
    return ChangeFileExtension(sourcePath, QStringLiteral(".html"));
}

TRunOutcome ConvertBatchFile(TApplicationState &app, TConversionHost &host, const QString &path,
                             const QString &outputName) {
    if (IsSameFile(path, outputName))
        throw TFileError(path, QStringLiteral("the page ") + DisplayPath(outputName) +
                                   QStringLiteral(" would replace the file itself; not converted"));
    app.Document.PreviewText = LoadDocumentFile(path);
    app.Document.TitleText = TitleFromText(app.Document.PreviewText);
    app.Document.OutputFileName = outputName;
    TRunContext ctx{app.Options, app.Run, app.Headings, host};
    return ConversionRun(ctx);
}

} // namespace quillmar
