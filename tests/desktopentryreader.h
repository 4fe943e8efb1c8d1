// SPDX-License-Identifier: GPL-3.0-or-later
// A strict reader of key files in the desktop-entry format, as the file
// managers read them: groups, keys with locales, string escapes, lists and
// the quoting of Exec. It refuses what the format forbids (a key outside a
// group, a key twice in a group, a line that is neither), so a test that
// reads a written file also checks that it is well formed.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace desktopentry {

struct KeyFile {
    QStringList Groups;                           // in the order of the file
    QMap<QString, QMap<QString, QString>> Values; // group -> key (with [locale]) -> raw value
    QString Error;                                // empty when the file is well formed

    bool Has(const QString &group, const QString &key) const {
        return Values.value(group).contains(key);
    }
    QString Raw(const QString &group, const QString &key) const {
        return Values.value(group).value(key);
    }
};

inline KeyFile Parse(const QByteArray &bytes) {
    KeyFile file;
    QString group;
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']') || line.size() < 3) {
                file.Error = QStringLiteral("bad group line %1").arg(i + 1);
                return file;
            }
            group = line.mid(1, line.size() - 2);
            if (file.Groups.contains(group)) {
                file.Error = QStringLiteral("group %1 twice").arg(group);
                return file;
            }
            file.Groups.append(group);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || group.isEmpty()) {
            file.Error = QStringLiteral("bad line %1: %2").arg(i + 1).arg(line);
            return file;
        }
        const QString key = line.left(equals).trimmed();
        if (file.Values[group].contains(key)) {
            file.Error = QStringLiteral("key %1 twice in %2").arg(key, group);
            return file;
        }
        file.Values[group][key] = line.mid(equals + 1).trimmed();
    }
    return file;
}

// A string value with its escapes undone (\s \n \t \r \\); a backslash
// before anything else is kept, as a list separator's escape must survive
// into the list split.
inline QString Unescaped(const QString &raw) {
    QString text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        const QChar next = raw[++i];
        if (next == u's')
            text += u' ';
        else if (next == u'n')
            text += u'\n';
        else if (next == u't')
            text += u'\t';
        else if (next == u'r')
            text += u'\r';
        else if (next == u'\\')
            text += u'\\';
        else
            text += u'\\' + QString(next);
    }
    return text;
}

// A list value split at unescaped separators (";" for the desktop-entry
// format, "," for KDE's own lists), each item unescaped.
inline QStringList List(const QString &raw, QChar separator = u';') {
    QStringList items;
    QString item;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'\\' && i + 1 < raw.size() && raw[i + 1] == separator) {
            item += separator;
            ++i;
        } else if (raw[i] == separator) {
            items.append(Unescaped(item));
            item.clear();
        } else {
            item += raw[i];
        }
    }
    if (!item.isEmpty())
        items.append(Unescaped(item));
    return items;
}

// The words of an Exec value (already unescaped as a string) by the
// format's quoting rules: words apart by blanks, a double-quoted word with
// \" \` \$ \\ inside, "%%" for "%", and the field code replaced by the file.
// Empty when the quoting is broken or a character needs quotes it lacks.
inline std::optional<QStringList> ExecWords(const QString &exec, const QString &file) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\') {
                if (i + 1 == exec.size())
                    return std::nullopt;
                const QChar next = exec[++i];
                if (next != u'"' && next != u'`' && next != u'$' && next != u'\\')
                    return std::nullopt;
                word += next;
            } else if (c == u'%') {
                if (i + 1 == exec.size() || exec[i + 1] != u'%')
                    return std::nullopt; // no field code inside quotes
                word += u'%';
                ++i;
            } else {
                word += c;
            }
            continue;
        }
        if (c == u' ') {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c == u'%') {
            if (i + 1 == exec.size())
                return std::nullopt;
            const QChar code = exec[++i];
            if (code == u'%')
                word += u'%';
            else if (code == u'f' || code == u'F')
                word += file;
            else
                return std::nullopt;
            inWord = true;
        } else if (reserved.contains(c)) {
            return std::nullopt;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.append(word);
    return words;
}

} // namespace desktopentry
