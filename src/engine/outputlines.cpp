#include "engine/outputlines.h"

namespace quillmar {

namespace {

// m_done always starts with the UTF-8 byte-order mark, so that a document for a
// file can be taken as it is, without copying it behind a mark.
const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

TOutputLines::TOutputLines() : m_done(Utf8Mark) {}

void TOutputLines::Append(const QString &line) {
    if (m_count > 0) {
        m_done += m_last.toUtf8();
        m_done += "\r\n";
    }
    m_last = line;
    ++m_count;
}

QByteArray TOutputLines::ToUtf8() const {
    if (m_count == 0)
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(m_done.size() + m_last.size() * 3 + 2);
    bytes += QByteArrayView(m_done).sliced(Utf8Mark.size());
    bytes += m_last.toUtf8();
    bytes += "\r\n";
    return bytes;
}

QByteArray TOutputLines::TakeUtf8WithMark() {
    if (m_count > 0) {
        m_done += m_last.toUtf8();
        m_done += "\r\n";
    }
    QByteArray bytes = std::move(m_done);
    Clear();
    return bytes;
}

QString TOutputLines::ToText() const {
    return QString::fromUtf8(ToUtf8());
}

void TOutputLines::Clear() {
    m_done = Utf8Mark;
    m_last.clear();
    m_count = 0;
}

} // namespace quillmar
