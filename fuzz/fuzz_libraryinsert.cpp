// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a row to any library page, for any title and preview text: the page
// is either left byte for byte as it was (no marker line, a file error) or
// gains the row directly before its first marker line, every other line kept
// as it was; a page of no text is made new first.
#include "fuzzbytes.h"
#include "fuzzfolder.h"
#include "library/librarypage.h"
#include "library/libraryrow.h"
#include "platform/fileerror.h"
#include "platform/textfile.h"

#include <QFile>

#include <cstdlib>

using namespace quillmar;
using namespace quillmar::fuzzing;

namespace {

void Require(bool condition, const char *what) {
    if (condition)
        return;
    fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray ReadFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page from the input: a new page with a piece of the input put in among its
// lines, or the input's bytes alone.
QByteArray PageFromBytes(FuzzBytes &bytes) {
    const bool fromNewPage = bytes.Bit();
    const QByteArray piece = bytes.Chunk(4000);
    if (!fromNewPage)
        return piece;
    QStringList lines = NewLibraryPageLines();
    lines.insert(bytes.IntIn(0, static_cast<int>(lines.size())), Utf8Text(piece));
    return EncodeUtf8(JoinLinesCrLf(lines), ByteOrderMark::With);
}

QStringList AsKeptInUtf8(const QStringList &lines) {
    QStringList kept;
    for (const QString &line : lines)
        kept.append(fuzzing::AsKeptInUtf8(line));
    return kept;
}

void CheckRowInserted(const QStringList &before, const QStringList &after) {
    const qsizetype marker = before.indexOf(LibraryMarker);
    const qsizetype added = after.size() - before.size();
    Require(marker >= 0, "a row is added only to a page with a marker line");
    Require(added >= 4, "a row has at least four lines");
    Require(after.mid(0, marker) == before.mid(0, marker), "lines above the row are kept");
    Require(after.mid(marker + added) == before.mid(marker), "lines below the row are kept");
    Require(after.indexOf(LibraryMarker) == marker + added, "the row holds no marker line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const QString folder = ScratchFolder(QStringLiteral("library"));
    static const QString page = LibraryPagePath(folder);
    static const QString document = folder + QStringLiteral("written document.html");
    FuzzBytes bytes(data, size);
    const QByteArray pageBytes = PageFromBytes(bytes);
    WriteFile(page, pageBytes);
    WriteFile(document, QByteArray(bytes.IntIn(0, 5000), 'x'));
    const QString title = Utf8Text(bytes.Chunk(60));
    const QString preview = WithCrLfBreaks(bytes.RestAsText(bytes.Bit()));

    QStringList before = AsKeptInUtf8(ReadTextLines(page));
    if (before.isEmpty())
        before = NewLibraryPageLines();
    try {
        AddLibraryRow(page, document, title, preview);
    } catch (const FileError &) {
        Require(ReadFile(page) == pageBytes, "a page without a marker line is left as it was");
        return 0;
    }
    CheckRowInserted(before, ReadTextLines(page));
    return 0;
}
