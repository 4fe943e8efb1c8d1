// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "engine/documentwriter.h"

namespace quillmar {

// The document under assembly. Only the last line stays editable (the
// finishing steps look at it and hyphen joining extends it); earlier lines are
// kept as UTF-8, each followed by CR LF, so a large document costs little memory.
class OutputBuffer {
public:
    OutputBuffer();
    // Room for a document of about this many bytes, so that a large one is
    // not copied as it grows.
    void Reserve(qsizetype bytes);
    void Append(const QString &line);
    // The same; `line` gets the buffer of the line before, so that a caller
    // writing many lines can reuse it instead of allocating each one.
    void Append(QString &&line);
    // A line of `open`, `text` and `close`. On a streamed page a long text is
    // encoded straight to the page instead of being joined first, so a long
    // title costs no copy; the last line then holds `close` alone, the end
    // that the finishing steps look at.
    void AppendFramed(QStringView open, QStringView text, QStringView close);
    // From now on, finished lines go on to the writer in large pieces instead
    // of piling up here; null stops that.
    void StreamTo(DocumentSink *writer);
    // Hands everything not yet written, the last line included, to the writer
    // given to StreamTo and leaves this empty.
    void WriteRest();
    bool IsEmpty() const { return m_count == 0; }
    qsizetype Count() const { return m_count; }
    // The last line; empty when there is none.
    const QString &Last() const { return m_last; }
    void SetLast(const QString &line) { m_last = line; }
    // Adds the text to the last line, in its own buffer when it has room.
    void ExtendLast(QStringView text) { m_last.append(text); }

    // The document: every line followed by CR LF.
    QByteArray ToUtf8() const;
    QString ToText() const;
    void Clear();

private:
    void FinishLast();
    void StreamLongLast();
    void StreamSlices(QStringView text);
    void WriteDone();

    QByteArray m_done;
    QString m_last;
    qsizetype m_count = 0;
    DocumentSink *m_writer = nullptr;
};

} // namespace quillmar
