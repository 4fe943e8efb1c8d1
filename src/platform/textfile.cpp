#include "platform/textfile.h"

#include "platform/fileerror.h"
#include "platform/linesplit.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace quillmar {

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QByteArray ReadFileBytes(const QString &path) {
    const QFileInfo info(path);
    if (info.isDir())
        throw TFileError(path, SystemReason(EISDIR));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!info.exists())
            throw TFileError(path, SystemReason(ENOENT));
        throw TFileError(path, file.errorString());
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TFileError(path, file.errorString());
    return bytes;
}

TDecodedText ReadTextFile(const QString &path, TTextKind kind) {
    return DecodeText(ReadFileBytes(path), kind);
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
    if (QFileInfo(path).isDir())
        throw TFileError(path, SystemReason(EISDIR));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TFileError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw TFileError(path, reason);
    }
    if (!file.commit())
        throw TFileError(path, file.errorString());
}

void WriteTextLines(const QString &path, const QStringList &lines, TByteOrderMark mark) {
    WriteFileAtomically(path, EncodeUtf8(JoinLinesCrLf(lines), mark));
}

} // namespace quillmar
