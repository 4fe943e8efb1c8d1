// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/profilefile.h"

#include "platform/linesplit.h"
#include "platform/textfile.h"
#include "platform/textutil.h"

#include <QFileInfo>

namespace quillmar {

namespace {

// Keeps an INI profile as a list of text lines and finds sections and keys by scanning them again
// on each call, with no index to keep in step. Reads go from section header to key line to cleaned
// value; writes replace or insert single lines in memory, and only Save puts them on disk. The
// small parsers return views into the lines, which hold only until the line changes.
bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name of a "[Section]" line (up to its "]", or to the end without one).
std::optional<QStringView> SectionName(QStringView line) {
    const QStringView trimmed = TrimControl(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    QStringView name = trimmed.sliced(1);
    const qsizetype close = name.indexOf(u']');
    if (close >= 0)
        name = name.left(close);
    // Blanks inside the brackets do not count: "[ Main ]" gives "Main".
    return TrimControl(name);
}

// Both parts are views into the parsed line, which must outlive them.
struct KeyValueLine {
    QStringView key;
    QStringView value;
};

// The key and the raw value of a "Key=Value" line; comments and lines without
// "=" hold no key.
std::optional<KeyValueLine> KeyLine(QStringView line) {
    const QStringView trimmed = TrimControl(line);
    // A header is ruled out before the search for "=", so "[a=b]" is never taken for a key.
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'['))
        return std::nullopt;
    // Only the first "=" divides the line, so a value may contain more: "HR=<hr size=1>" gives the
    // key "HR" and the value "<hr size=1>".
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return KeyValueLine{TrimControl(line.left(equals)), line.sliced(equals + 1)};
}

QString ProfileValue(QStringView raw) {
    // The cut comes before the trimming, so leading blanks count towards the limit.
    QStringView value = TrimControl(raw.left(ProfileFile::MaxValueLength));
    // The length check keeps a lone quotation mark, which is its own first and last character,
    // from passing as an enclosing pair.
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == u'"' || value.front() == u'\'');
    if (quoted)
        value = value.sliced(1, value.size() - 2);
    return value.toString();
}

QString SingleLine(const QString &value) {
    QString line = value;
    // Each character is replaced on its own, so a CR LF pair becomes two blanks.
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

// A value that the read would change (blanks at either end, or enclosing
// quotation marks of its own, as a hand-edited "  text  " reads) inside a pair
// of quotation marks that the read removes again.
QString ReadableText(const QString &value) {
    const QString text = SingleLine(value);
    // The value is tried against the real read: " a " would come back as "a" and so needs
    // quotation marks. The two marks count towards the read limit, so 2045 characters is the
    // longest text that fits; beyond that the closing mark would be cut off and the opening one
    // would stay in the value.
    if (text.size() > ProfileFile::MaxValueLength - 2 || ProfileValue(text) == text)
        return text;
    return u'"' + text + u'"';
}

} // namespace

ProfileFile::ProfileFile(QStringList lines) : m_lines(std::move(lines)) {}

ProfileFile ProfileFile::Load(const QString &path) {
    if (!QFileInfo::exists(path))
        return ProfileFile();
    return ProfileFile(ReadTextLines(path));
}

// Gives the index of the first matching header, or -1. Callers must test for that before passing
// the index on to the methods below.
qsizetype ProfileFile::FindSection(QStringView section) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QStringView> name = SectionName(m_lines[i]);
        if (name && SameName(*name, section))
            return i;
    }
    return -1;
}

// Gives the index just past the section's last line: the next header, or the number of lines for
// the last section.
qsizetype ProfileFile::SectionEnd(qsizetype header) const {
    qsizetype end = header + 1;
    while (end < m_lines.size() && !SectionName(m_lines[end]))
        ++end;
    return end;
}

qsizetype ProfileFile::FindKey(qsizetype header, QStringView key) const {
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const std::optional<KeyValueLine> line = KeyLine(m_lines[i]);
        if (line && SameName(line->key, key))
            return i;
    }
    return -1;
}

// Steps back over trailing blank lines so that the gap before the next section stays. With the
// header at 0, a key at 1, a blank at 2 and the next header at 3, the result is 2; in an empty
// section it stops right after the header.
qsizetype ProfileFile::InsertionPoint(qsizetype header) const {
    qsizetype point = SectionEnd(header);
    while (point > header + 1 && TrimControl(m_lines[point - 1]).isEmpty())
        --point;
    return point;
}

std::optional<QString> ProfileFile::ReadValue(const QString &section, const QString &key) const {
    const qsizetype header = FindSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype index = FindKey(header, key);
    if (index < 0)
        return std::nullopt;
    // FindKey returns only lines that KeyLine could parse, so the result can be used without a
    // test.
    return ProfileValue(KeyLine(m_lines[index])->value);
}

void ProfileFile::WriteString(const QString &section, const QString &key, const QString &value) {
    const QString text = SingleLine(value);
    const qsizetype header = FindSection(section);
    if (header < 0) {
        // An empty profile, or one that already ends in a blank line, gets no further separator.
        if (!m_lines.isEmpty() && !TrimControl(m_lines.back()).isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(key + u'=' + text);
        return;
    }
    const qsizetype index = FindKey(header, key);
    if (index >= 0) {
        // The key's spelling is copied out of the old line before that line is replaced; blanks
        // around the key are dropped.
        m_lines[index] = KeyLine(m_lines[index])->key.toString() + u'=' + text;
        return;
    }
    m_lines.insert(InsertionPoint(header), key + u'=' + text);
}

void ProfileFile::WriteValue(const QString &section, const QString &key, const QString &value) {
    WriteString(section, key, ReadableText(value));
}

void ProfileFile::Save(const QString &path) const {
    WriteTextLines(path, m_lines, ByteOrderMark::Without);
}

} // namespace quillmar
