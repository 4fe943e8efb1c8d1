#pragma once

#include <QByteArray>
#include <QString>

namespace quillmar {

// The document under assembly. Only the last line stays editable (the
// finishing steps look at it and hyphen joining extends it); earlier lines are
// kept as UTF-8, each followed by CR LF, so a large document costs little memory.
class TOutputLines {
public:
    TOutputLines();
    void Append(const QString &line);
    bool IsEmpty() const { return m_count == 0; }
    qsizetype Count() const { return m_count; }
    // The last line; empty when there is none.
    const QString &Last() const { return m_last; }
    void SetLast(const QString &line) { m_last = line; }

    // The document: every line followed by CR LF.
    QByteArray ToUtf8() const;
    QString ToText() const;
    // The UTF-8 byte-order mark and the document, leaving this empty; avoids a
    // copy of a large text.
    QByteArray TakeUtf8WithMark();
    void Clear();

private:
    QByteArray m_done;
    QString m_last;
    qsizetype m_count = 0;
};

} // namespace quillmar
