// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/batchconversion.h"

#include "platform/binarydetection.h"
#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/folderlisting.h"
#include "platform/namepattern.h"
#include "platform/pathbytes.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "workflow/documentrun.h"
#include "workflow/fileloading.h"
#include "workflow/inputreading.h"

#include <QFileInfo>

#include <algorithm>

namespace quillmar {

namespace {

bool HasWildcards(const QString &part) {
    return NamePattern(part).HasWildcards();
}

// A path that names an entry of a folder, a dangling symbolic link too.
bool NamesAnEntry(const QString &path) {
    return IdentityOf(path) || QFileInfo(path).isSymLink();
}

// The names in the folder that match, sorted; bytes that are no UTF-8 match
// "?" and "*" like any other character.
QStringList MatchingNames(const QString &folder, const QString &namePattern) {
    const NamePattern wildcard(namePattern);
    QStringList names;
    for (const QString &name : FolderEntryNames(folder)) {
        if (wildcard.Matches(PathForMatching(name)))
            names.append(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A pattern's folder as it was typed, with one trailing "/"; empty for the
// current folder, so that the matches are named as the user named them.
QString FolderOf(const QString &folderPart) {
    return folderPart.isEmpty() ? QString() : WithTrailingSeparator(folderPart);
}

// The folder to look into for a folder part made by FolderOf.
QString ListedFolder(const QString &folder) {
    return folder.isEmpty() ? QStringLiteral("./") : folder;
}

// The folders a folder part names (each with its trailing "/"): a part
// with * or ? stands for every sub-folder whose name matches it.
QStringList ExpandFolderPart(const QString &folderPart) {
    if (!HasWildcards(folderPart))
        return {NamePattern(folderPart).LiteralText()};
    QStringList folders{folderPart.startsWith(u'/') ? QStringLiteral("/") : QString()};
    for (const QString &part : folderPart.split(u'/', Qt::SkipEmptyParts)) {
        QStringList next;
        for (const QString &folder : std::as_const(folders)) {
            if (!HasWildcards(part)) {
                next.append(folder + NamePattern(part).LiteralText() + u'/');
                continue;
            }
            if (!IsFolder(ListedFolder(folder)))
                continue;
            for (const QString &name : MatchingNames(ListedFolder(folder), part)) {
                if (IsFolder(folder + name))
                    next.append(folder + name + u'/');
            }
        }
        folders = next;
    }
    return folders;
}

QStringList MatchInFolder(const QString &folderPart, const QString &namePattern) {
    const QString folder = FolderOf(folderPart);
    if (!HasWildcards(namePattern)) {
        const QString path = folder + NamePattern(namePattern).LiteralText();
        return NamesAnEntry(path) ? QStringList{path} : QStringList{};
    }
    if (!IdentityOf(ListedFolder(folder)))
        return {};
    QStringList paths;
    for (const QString &name : MatchingNames(ListedFolder(folder), namePattern))
        paths.append(folder + name);
    return paths;
}

} // namespace

QStringList MatchCommandLinePattern(const QString &pattern) {
    const QString namePattern = FileNamePart(pattern);
    if (namePattern.isEmpty())
        return {};
    // An existing file is itself, whatever characters its name holds.
    const QString literal = FolderOf(FolderPart(pattern)) + namePattern;
    if (NamesAnEntry(literal))
        return {literal};
    QStringList paths;
    for (const QString &folder : ExpandFolderPart(FolderPart(pattern)))
        paths += MatchInFolder(folder, namePattern);
    return paths;
}

// notes.txt gives notes.html, but notes.html gives itself, which RefuseOwnSourceAsOutput then
// stops.
QString BatchOutputName(const QString &sourcePath) {
    return ChangeFileExtension(sourcePath, QStringLiteral(".html"));
}

void RefuseOwnSourceAsOutput(const QString &source, const QString &outputName) {
    if (source != QLatin1String("-") && IsSameFile(source, outputName))
        throw FileError(source,
                        QStringLiteral("the page ") + DisplayPath(outputName) +
                            QStringLiteral(" would replace the file itself; not converted"));
}

RunOutcome ConvertBatchFile(ApplicationState &app, ConversionHost &host,
                            const ConversionOptions &options, const QString &path,
                            const QString &outputName, QStringList &readingWarnings,
                            const QByteArray &encoding) {
    RefuseOwnSourceAsOutput(path, outputName);
    readingWarnings.clear();
    // The title may read the text it is about to lose.
    app.Document.TitleText.clear();
    // Nothing the user asked for is skipped, but a page of a program's bytes
    // deserves a word.
    if (path != QLatin1String("-") && LooksLikeBinary(ReadFileHead(path, BinaryTestLength)))
        readingWarnings.append(DisplayPath(path) +
                               QStringLiteral(": looks like a binary file; converted as text"));
    if (path == QLatin1String("-")) {
        app.Document.PreviewText = ReadStandardInputText();
    } else if (!encoding.isEmpty()) {
        app.Document.PreviewText = LoadDocumentInEncoding(path, encoding);
    } else {
        LoadedDocument document = LoadDocument(path, DosTest::On);
        readingWarnings += document.warnings;
        app.Document.PreviewText = std::move(document.text);
    }
    app.Document.TitleText = TitleInPlace(app.Document.PreviewText);
    app.Document.OutputFileName = outputName;
    CancelFlag cancel; // nothing stops an unattended run
    return RunDocument(host, options, cancel).Outcome;
}

} // namespace quillmar
