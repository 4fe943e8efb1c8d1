// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace quillmar {

// A profile (INI) file held as its lines for one load or save: "[Section]"
// lines and "Key=Value" lines; lines starting with ";" are comments. Section
// and key names are matched without regard to case, the first match counts.
// Writing changes only the line concerned, so comments, unknown keys and a
// hand-made order survive a save.
class ProfileFile {
public:
    // The longest value text a read takes.
    static constexpr qsizetype MaxValueLength = 2047;

    explicit ProfileFile(QStringList lines = {});

    // The file at path, decoded like the program's other own files. A missing
    // file is an empty profile. Throws FileError when it exists but cannot be
    // read.
    static ProfileFile Load(const QString &path);

    // The value of a key: at most 2047 characters taken, blanks at both ends
    // removed, then one pair of enclosing double or single quotation marks
    // removed. nullopt when the section or the key is missing.
    std::optional<QString> ReadValue(const QString &section, const QString &key) const;

    // Sets a key: an existing key keeps its line and its spelling and gets the
    // new value; a key new to its section goes after the section's last line
    // that is not blank; a new section goes at the end of the file, after a
    // blank line. Line breaks in the value become blanks so that it stays one
    // line.
    void WriteString(const QString &section, const QString &key, const QString &value);

    // Like WriteString, but a value that ReadValue would not give back as it
    // is (blanks at either end, enclosing quotation marks) is written inside
    // double quotation marks, so that a load followed by a save keeps it. Line
    // breaks still become blanks, and values longer than MaxValueLength - 2
    // characters are written as they are.
    void WriteValue(const QString &section, const QString &key, const QString &value);

    const QStringList &Lines() const { return m_lines; }

    // Replaces the file as a whole (UTF-8 without byte-order mark, CR LF);
    // the old file stays intact when writing fails. Throws FileError.
    void Save(const QString &path) const;

private:
    qsizetype FindSection(QStringView section) const;
    qsizetype SectionEnd(qsizetype header) const;
    qsizetype FindKey(qsizetype header, QStringView key) const;
    qsizetype InsertionPoint(qsizetype header) const;

    QStringList m_lines;
};

} // namespace quillmar
