// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/sidefilestore.h"

#include "library/librarypage.h"
#include "platform/textfile.h"
#include "settings/settingsfiles.h"
#include "settings/sidefiles.h"

#include <QFileInfo>

namespace quillmar {

namespace {

void CreateWhenMissing(const QString &path, const QStringList &lines, LoadReport &report) {
    if (QFileInfo::exists(path))
        return;
    try {
        WriteTextLines(path, lines, ByteOrderMark::Without);
    } catch (const FileError &error) {
        report.NoteFileError(error);
    }
}

} // namespace

void CreateMissingSideFiles(const QString &programFolder, LoadReport &report) {
    CreateWhenMissing(CssFilePath(programFolder), DefaultCssLines(), report);
    CreateWhenMissing(ChangeFilePath(programFolder), DefaultChangeLines(), report);
    try {
        CreateLibraryPage(LibraryPagePath(programFolder));
    } catch (const FileError &error) {
        report.NoteFileError(error);
    }
}

void ReadSideFiles(const QString &programFolder, ConversionOptions &options, LoadReport &report) {
    try {
        options.CSSText = ReadTextLines(CssFilePath(programFolder));
    } catch (const FileError &error) {
        report.NoteFileError(error);
    }
    try {
        options.ReplacePairs = ParseReplacePairs(ReadTextLines(ChangeFilePath(programFolder)));
    } catch (const FileError &error) {
        report.NoteFileError(error);
    }
}

void WriteChangeFile(const QString &programFolder, const QList<ReplacePair> &pairs) {
    QStringList lines;
    lines.reserve(pairs.size());
    // Reading splits at the first "=", so a replacement may hold one itself: "a" and "b=c" become
    // "a=b=c" and come back as the same pair.
    for (const ReplacePair &pair : pairs)
        lines.append(pair.search + u'=' + pair.replacement);
    WriteTextLines(ChangeFilePath(programFolder), lines, ByteOrderMark::Without);
}

} // namespace quillmar
