// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfile.h"

#include "platform/atomicfilewriter.h"
#include "platform/fileerror.h"
#include "platform/linesplit.h"
#include "platform/utf8.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace quillmar {

namespace {

// Large texts are read in pieces of this size.
constexpr qint64 ReadPieceBytes = 1 << 20;

void OpenForReading(QFile &file, const QString &path) {
    const QFileInfo info(path);
    if (info.isDir())
        throw TFileError(path, SystemReason(EISDIR));
    if (!file.open(QIODevice::ReadOnly)) {
        if (!info.exists())
            throw TFileError(path, SystemReason(ENOENT));
        throw TFileError(path, file.errorString());
    }
}

QByteArray ReadChecked(QFile &file, const QString &path, qint64 maxBytes) {
    QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        throw TFileError(path, file.errorString());
    return bytes;
}

bool StartsWithByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

// Decodes piece by piece while the text is UTF-8, so that the file's bytes
// and its text are never held whole at the same time; false when it is not.
bool DecodeUtf8Pieces(QFile &file, const QString &path, QByteArray piece, QString &text) {
    text.reserve(file.size());
    TUtf8StreamDecoder decoder;
    while (!piece.isEmpty()) {
        if (!decoder.Append(piece, text))
            return false;
        piece = ReadChecked(file, path, ReadPieceBytes);
    }
    return decoder.Finish();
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

TDecodedText ReadTextFile(const QString &path, TTextKind kind,
                          const std::function<void()> &beforeDosConversion) {
    QFile file(path);
    OpenForReading(file, path);
    QByteArray first = ReadChecked(file, path, ReadPieceBytes);
    if (!StartsWithByteOrderMark(first)) {
        TDecodedText utf8;
        if (DecodeUtf8Pieces(file, path, first, utf8.text))
            return utf8;
        // Not UTF-8 after all: the whole file decides among the other encodings.
        utf8 = TDecodedText();
        if (!file.seek(0))
            throw TFileError(path, file.errorString());
        first.clear();
    }
    const QByteArray bytes = first + ReadChecked(file, path, -1);
    return DecodeText(bytes, kind, beforeDosConversion);
}

QStringList ReadTextLines(const QString &path) {
    return SplitLines(ReadTextFile(path, TTextKind::OwnFile).text);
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

QByteArray EncodeUtf8(const QString &text, TByteOrderMark mark) {
    QByteArray bytes;
    if (mark == TByteOrderMark::With)
        bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    bytes += text.toUtf8();
    return bytes;
}

void WriteFileAtomically(const QString &path, const QByteArray &bytes) {
    TAtomicFileWriter file(path);
    file.Write(bytes);
    file.Commit();
}

void WriteTextLines(const QString &path, const QStringList &lines, TByteOrderMark mark) {
    WriteFileAtomically(path, EncodeUtf8(JoinLinesCrLf(lines), mark));
}

} // namespace quillmar
