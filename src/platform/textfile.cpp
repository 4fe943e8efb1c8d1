// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfile.h"

#include "platform/atomicfilewriter.h"
#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/linesplit.h"
#include "platform/utf8.h"

#include <QFile>

#include <optional>
#include <unistd.h>

namespace quillmar {

namespace {

// Large texts are read in pieces of this size.
constexpr qint64 ReadPieceBytes = 1 << 20;

// Only regular files are read: a FIFO or device could block or never end.
void OpenForReading(QFile &file, const QString &path) {
    const int fd = OpenRegularFileForReading(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(path, file.errorString());
    }
}

QByteArray ReadChecked(QFile &file, const QString &path, qint64 maxBytes) {
    QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    return bytes;
}

// The next piece of the file into `piece`, empty at the end. The buffer is
// kept from piece to piece, so that a large file does not take fresh memory
// (and the kernel's zeroing of it) for each.
bool ReadNextPiece(QFile &file, const QString &path, QByteArray &piece) {
    piece.resize(ReadPieceBytes);
    const qint64 got = file.read(piece.data(), ReadPieceBytes);
    if (got < 0 || file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    piece.resize(got);
    return got > 0;
}

bool StartsWithByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

// Decodes piece by piece while the text is UTF-8, so that the file's bytes
// and its text are never held whole at the same time; false when it is not.
bool DecodeUtf8Pieces(QFile &file, const QString &path, QByteArray piece, QString &text) {
    text.reserve(file.size());
    Utf8StreamDecoder decoder;
    while (!piece.isEmpty()) {
        if (!decoder.Append(piece, text))
            return false;
        ReadNextPiece(file, path, piece);
    }
    return decoder.Finish();
}

// The same for UTF-8 with stray bytes, from the start of the file; nothing
// when the file does not look like UTF-8 after all.
std::optional<DecodedText> DecodeAlmostUtf8Pieces(QFile &file, const QString &path) {
    AlmostUtf8Decoder decoder(LegacyCodePageName(), file.size());
    DecodedText decoded;
    decoded.text.reserve(file.size());
    QByteArray piece;
    while (ReadNextPiece(file, path, piece)) {
        decoder.Append(piece, decoded.text);
        if (!decoder.MayLookLikeUtf8())
            return std::nullopt;
    }
    decoder.Finish(decoded.text);
    if (!decoder.LooksLikeUtf8())
        return std::nullopt;
    KeepStrayBytes(decoder, decoded);
    return decoded;
}

// The code page is chosen from the start of the file, as from the whole,
// when that start holds the lines the DOS test reads (21, each break at most
// two bytes) and the bytes the detector reads (64 KB).
constexpr qsizetype ChoiceBreakBytes = 2 * 21 + 2;
constexpr qsizetype ChoiceBytes = 64 * 1024;

bool DecidesTheCodePage(QByteArrayView head) {
    return head.size() >= ChoiceBytes && head.count('\n') + head.count('\r') >= ChoiceBreakBytes;
}

// Bytes a code page decoder takes at a time: the decoder sets aside room for
// the most characters its input could give, several times what the text needs.
constexpr qsizetype DecodeStepBytes = 64 * 1024;

// Appends the bytes decoded in the code page, a few lines at a time, so that
// the decoder's room stays small beside the text. Steps end after a line
// feed, as the pieces do; a longer line is decoded on its own.
void AppendDecodedLines(QString &text, QByteArrayView bytes, const char *codePage) {
    while (!bytes.isEmpty()) {
        qsizetype step = bytes.size();
        if (step > DecodeStepBytes) {
            qsizetype cut = bytes.first(DecodeStepBytes).lastIndexOf('\n') + 1;
            if (cut == 0)
                cut = bytes.indexOf('\n', DecodeStepBytes) + 1;
            if (cut > 0)
                step = cut;
        }
        text += DecodeWithCodePage(bytes.first(step), codePage);
        bytes = bytes.sliced(step);
    }
}

// An 8-bit text decoded a piece at a time, so that the file's bytes and its
// text are never held whole at the same time. Pieces end after a line feed,
// which no code page chosen here uses inside a character. Nothing when the
// start of the file does not decide the code page.
std::optional<DecodedText> DecodeEightBitPieces(QFile &file, const QString &path, TextKind kind,
                                                const std::function<void()> &beforeDosConversion) {
    QByteArray pending = ReadChecked(file, path, ReadPieceBytes);
    if (!DecidesTheCodePage(pending))
        return std::nullopt;
    const EightBitCodePage chosen = ChooseEightBitCodePage(pending, kind);
    if (chosen.encoding == TextEncoding::Dos866 && beforeDosConversion)
        beforeDosConversion();
    DecodedText decoded;
    decoded.encoding = chosen.encoding;
    decoded.text.reserve(file.size());
    QByteArray more;
    while (ReadNextPiece(file, path, more)) {
        pending += more;
        const qsizetype cut = pending.lastIndexOf('\n') + 1;
        AppendDecodedLines(decoded.text, QByteArrayView(pending).first(cut),
                           chosen.codePage.constData());
        pending.remove(0, cut);
    }
    AppendDecodedLines(decoded.text, pending, chosen.codePage.constData());
    return decoded;
}

void Rewind(QFile &file, const QString &path) {
    if (!file.seek(0))
        throw FileError(path, file.errorString());
}

} // namespace

QByteArray ReadFileBytes(const QString &path) {
    QFile file(path);
    OpenForReading(file, path);
    return ReadChecked(file, path, -1);
}

QByteArray ReadFileHead(const QString &path, qsizetype count) {
    QFile file(path);
    OpenForReading(file, path);
    return ReadChecked(file, path, count);
}

DecodedText ReadTextFile(const QString &path, TextKind kind,
                         const std::function<void()> &beforeDosConversion) {
    QFile file(path);
    OpenForReading(file, path);
    QByteArray first = ReadChecked(file, path, ReadPieceBytes);
    if (StartsWithByteOrderMark(first) || Utf16WithoutMark(first, file.size()))
        return DecodeText(first + ReadChecked(file, path, -1), kind, beforeDosConversion);
    {
        DecodedText utf8;
        if (DecodeUtf8Pieces(file, path, std::move(first), utf8.text))
            return utf8;
    }
    // Not UTF-8 throughout: read again, keeping stray bytes, and only when
    // the file is not UTF-8 at all, the whole file decides among the 8-bit
    // code pages.
    Rewind(file, path);
    if (auto almost = DecodeAlmostUtf8Pieces(file, path))
        return std::move(*almost);
    Rewind(file, path);
    if (auto eightBit = DecodeEightBitPieces(file, path, kind, beforeDosConversion))
        return std::move(*eightBit);
    Rewind(file, path);
    return DecodeEightBitText(ReadChecked(file, path, -1), kind, beforeDosConversion);
}

QStringList ReadTextLines(const QString &path) {
    return SplitLines(ReadTextFile(path, TextKind::OwnFile).text);
}

QString JoinLinesCrLf(const QStringList &lines) {
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QByteArray EncodeUtf8(const QString &text, ByteOrderMark mark) {
    QByteArray bytes;
    if (mark == ByteOrderMark::With)
        bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    bytes += text.toUtf8();
    return bytes;
}

void WriteFileAtomically(const QString &path, const QByteArray &bytes) {
    AtomicFileWriter file(path);
    file.Write(bytes);
    file.Commit();
}

void WriteTextLines(const QString &path, const QStringList &lines, ByteOrderMark mark) {
    WriteFileAtomically(path, EncodeUtf8(JoinLinesCrLf(lines), mark));
}

} // namespace quillmar
