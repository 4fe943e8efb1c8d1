// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/outputlines.h"

#include "platform/utf8.h"

#include <algorithm>

namespace quillmar {

namespace {

// m_done always starts with the UTF-8 byte-order mark, so that a document for a
// file can be taken as it is, without copying it behind a mark.
const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// Streamed documents are written in pieces of about this size.
constexpr qsizetype StreamPieceBytes = 1 << 20;

// A streamed line longer than this is encoded a slice at a time, so that the
// piece under assembly never has to hold a whole long line (up to three bytes
// a character).
constexpr qsizetype StreamSliceCharacters = StreamPieceBytes / 4;

} // namespace

OutputBuffer::OutputBuffer() : m_done(Utf8Mark) {}

void OutputBuffer::Reserve(qsizetype bytes) {
    m_done.reserve(bytes);
}

void OutputBuffer::Append(const QString &line) {
    if (m_count > 0)
        FinishLast();
    m_last = line;
    ++m_count;
}

void OutputBuffer::Append(QString &&line) {
    if (m_count > 0)
        FinishLast();
    m_last.swap(line);
    ++m_count;
}

void OutputBuffer::FinishLast() {
    if (m_writer && m_last.size() > StreamSliceCharacters) {
        StreamLongLast();
        return;
    }
    AppendUtf8Line(m_done, m_last);
    if (m_writer && m_done.size() >= StreamPieceBytes)
        WriteDone();
}

void OutputBuffer::StreamLongLast() {
    StreamSlices(m_last);
    AppendUtf8Line(m_done, QStringView());
    if (m_done.size() >= StreamPieceBytes)
        WriteDone();
}

// Encodes `text` to the streamed page a slice at a time, with no line end.
void OutputBuffer::StreamSlices(QStringView text) {
    QStringView rest = text;
    while (!rest.isEmpty()) {
        qsizetype slice = std::min(rest.size(), StreamSliceCharacters);
        // A surrogate pair stays in one slice, where it is encoded as one character.
        if (slice < rest.size() && rest[slice - 1].isHighSurrogate())
            --slice;
        AppendUtf8(m_done, rest.first(slice));
        rest = rest.sliced(slice);
        if (m_done.size() >= StreamPieceBytes)
            WriteDone();
    }
}

void OutputBuffer::AppendFramed(QStringView open, QStringView text, QStringView close) {
    if (!m_writer || text.size() <= StreamSliceCharacters) {
        QString line;
        line.reserve(open.size() + text.size() + close.size());
        line.append(open).append(text).append(close);
        Append(std::move(line));
        return;
    }
    if (m_count > 0)
        FinishLast();
    StreamSlices(open);
    StreamSlices(text);
    m_last = close.toString();
    ++m_count;
}

void OutputBuffer::StreamTo(DocumentSink *writer) {
    m_writer = writer;
    if (m_writer && m_done.capacity() < 2 * StreamPieceBytes)
        m_done.reserve(2 * StreamPieceBytes);
}

void OutputBuffer::WriteDone() {
    m_writer->Write(m_done);
    m_done.resize(0); // keeps the capacity for the next piece
}

void OutputBuffer::WriteRest() {
    if (m_count > 0)
        FinishLast();
    WriteDone();
    Clear();
}

QByteArray OutputBuffer::ToUtf8() const {
    if (m_count == 0)
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(m_done.size() + m_last.size() * 3 + 2);
    bytes += QByteArrayView(m_done).sliced(Utf8Mark.size());
    bytes += m_last.toUtf8();
    bytes += "\r\n";
    return bytes;
}

QString OutputBuffer::ToText() const {
    return QString::fromUtf8(ToUtf8());
}

void OutputBuffer::Clear() {
    m_done = Utf8Mark;
    m_last.clear();
    m_count = 0;
    m_writer = nullptr;
}

} // namespace quillmar
