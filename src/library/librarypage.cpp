// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarypage.h"

#include "library/libraryrow.h"
#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/filelock.h"
#include "platform/linesplit.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace quillmar {

namespace {

// Creates the HTML library page and inserts table rows into it. A row is built from the output
// file's path and size, the title and a sample; AddLibraryRows then reads the whole page, splices
// the lines in before the marker and writes everything back. Creation and update both take a
// FileUpdateLock on the page path. The marker stays behind the inserted rows, so later rows follow
// earlier ones.
QString FooterLine() {
    return QStringLiteral("</table><br><hr><a href=\"https://quillmar.org/\">Quillmar</a> keeps "
                          "this list of the documents it has written.");
}

// A page kept by an older program may be in a legacy or the DOS code page: it
// is read like a document, so its rows stay readable once the page is written
// back in UTF-8.
QString PageText(const QString &pagePath) {
    return ReadTextFile(pagePath, TextKind::Document).text;
}

// A page of no text (no bytes, or a byte-order mark alone) lists nothing and
// has no place for a row: it is made as at first start, like a missing one.
// Only a file of a few bytes is read to tell.
bool PageNeedsMaking(const QString &pagePath) {
    constexpr qint64 LongestByteOrderMark = 4;
    const QFileInfo page(pagePath);
    if (!page.exists())
        return true;
    return page.isFile() && page.size() <= LongestByteOrderMark && PageText(pagePath).isEmpty();
}

// Rows of LibraryRowLines have four lines each.
QString NoMarkerReason(const QStringList &rowLines) {
    const qsizetype rows = rowLines.size() / 4;
    return QStringLiteral("no ") + LibraryMarker +
           (rows == 1 ? QStringLiteral(" line; the row was not added")
                      : QStringLiteral(" line; %1 rows were not added").arg(rows));
}

} // namespace

QString LibraryPagePath(const QString &programFolder) {
    return programFolder + LibraryPageFileName;
}

// The marker must stay a list entry of its own, between the header row and the footer that closes
// the table, because AddLibraryRows compares whole lines.
QStringList NewLibraryPageLines() {
    return {
        QStringLiteral("<html><head><title>Quillmar Library</title>"),
        QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">"),
        QStringLiteral("<META NAME=\"description\" content=\"Quillmar Library File\">"),
        QStringLiteral(" <style type=\"text/css\">"),
        QStringLiteral("th {font-family: Verdana,Arial,Helvetica; font-size: 10pt; font-weight: "
                       "bold; BACKGROUND-COLOR: E4E4E4}"),
        QStringLiteral(
            "td {font-size: 10pt; font-family: Verdana,Arial,Helvetica; text-align:center}"),
        QStringLiteral("a  {text-decoration: none}"),
        QStringLiteral("a:hover {text-decoration: underline;color: Black}"),
        QStringLiteral("</style></head>"),
        QStringLiteral("<body bgcolor=FBFBFB link=545F6B alink=silver vlink=A0A3A9><center><H1>"
                       "Quillmar Library</H1>"),
        QStringLiteral("<table width=\"98%\" border=\"1\" cellspacing=\"2\" cellpadding=\"2\" "
                       "cols=\"4\">"),
        QStringLiteral("<tr> <th width=17%>File name </th>"),
        QStringLiteral(" <th width=6%>File size </th>"),
        QStringLiteral(" <th width=17%>Title </th>"),
        QStringLiteral(" <th width=60%>Sample text (appr. 300 chars) </th></tr>"),
        LibraryMarker,
        FooterLine(),
        QStringLiteral("</center></body>"),
        QStringLiteral("</html>"),
    };
}

// Another process may create or update the page at the same moment (a file
// manager starts one per selected file): both steps run under the page's lock.
bool CreateLibraryPage(const QString &pagePath) {
    if (!PageNeedsMaking(pagePath))
        return false;
    const FileUpdateLock lock(pagePath);
    if (!PageNeedsMaking(pagePath))
        return false;
    WriteTextLines(pagePath, NewLibraryPageLines(), ByteOrderMark::With);
    return true;
}

void AddLibraryRow(const QString &pagePath, const QString &outputPath, const QString &title,
                   const QString &previewTextCrLf, const QLocale &locale) {
    AddLibraryRows(pagePath, LibraryRowOf(outputPath, title, previewTextCrLf, locale));
}

QStringList LibraryRowOf(const QString &outputPath, const QString &title,
                         const QString &previewTextCrLf, const QLocale &locale) {
    return LibraryRowWithSample(outputPath, title, LibrarySample(previewTextCrLf), locale);
}

QStringList LibraryRowWithSample(const QString &outputPath, const QString &title,
                                 const QString &sample, const QLocale &locale) {
    // The size is read at this moment, so the output file must be completely written before its
    // row is made.
    const LibraryEntry entry{outputPath, RegularFileSize(outputPath), title, sample};
    return LibraryRowLines(entry, locale);
}

void AddLibraryRows(const QString &pagePath, const QStringList &rowLines) {
    const FileUpdateLock lock(pagePath);
    const QString text = PageText(pagePath);
    QStringList lines = text.isEmpty() ? NewLibraryPageLines() : SplitLines(text);
    const qsizetype marker = lines.indexOf(LibraryMarker);
    if (marker < 0)
        throw FileError(pagePath, NoMarkerReason(rowLines));
    QStringList updated;
    updated.reserve(lines.size() + rowLines.size());
    updated += lines.first(marker);
    updated += rowLines;
    updated += lines.sliced(marker);
    lines = std::move(updated);
    WriteTextLines(pagePath, lines, ByteOrderMark::With);
}

} // namespace quillmar
