// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillmar {

// All of these throw FileError (path and the system's reason) on failure.

// The whole file. A folder, a missing or unreadable file is an error.
QByteArray ReadFileBytes(const QString &path);

// The first `count` bytes of the file (fewer when it is shorter).
QByteArray ReadFileHead(const QString &path, qsizetype count);

// The whole file decoded as DecodeText decides. UTF-8 without a mark, the
// usual case, is decoded while it is read.
DecodedText ReadTextFile(const QString &path, TextKind kind,
                         const std::function<void()> &beforeDosConversion = {});

// The lines of a text file of the program's own (never DOS text).
QStringList ReadTextLines(const QString &path);

// Lines joined with each followed by CR LF.
QString JoinLinesCrLf(const QStringList &lines);

enum class ByteOrderMark { Without, With };

// UTF-8 encoding of text, with the byte-order mark when asked.
QByteArray EncodeUtf8(const QString &text, ByteOrderMark mark);

// Replaces the file as a whole: the old content stays intact when writing fails.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Writes each line followed by CR LF, atomically.
void WriteTextLines(const QString &path, const QStringList &lines, ByteOrderMark mark);

} // namespace quillmar
