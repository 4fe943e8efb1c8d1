// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/libraryrow.h"

#include "library/rounding.h"
#include "platform/characters.h"
#include "platform/linesplit.h"
#include "platform/pathbytes.h"
#include "platform/paths.h"
#include "platform/textutil.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

#include <algorithm>

namespace quillmar {

namespace {

constexpr qsizetype SampleLength = 300;
constexpr qsizetype TitleCellLength = 300;
const QString EmptyCell = QStringLiteral("&nbsp;");

// A cell keeps texts longer than two characters; shorter ones leave it blank.
QString CellText(QStringView text) {
    return HasMoreCharactersThan(text, 2) ? text.toString().toHtmlEscaped() : EmptyCell;
}

// A title of a whole long line would make the page as large as the document
// and slow every later update; the cell keeps its start, marked as cut.
QString TitleCellText(QStringView title) {
    if (!HasMoreCharactersThan(title, TitleCellLength))
        return CellText(title);
    return CellText(LeftCharacters(title, TitleCellLength - 1).toString() + u'\u2026');
}

QString FileUrl(const QString &path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (DisplayPath(absolute) != absolute) // a name that is not UTF-8: its bytes, encoded
        return QString::fromLatin1("file://" + PathToBytes(absolute).toPercentEncoding("/"));
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded).toHtmlEscaped();
}

} // namespace

QString WithCrLfBreaks(const QString &text) {
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            result += QLatin1String("\r\n");
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

QString LibraryTitleStart(const QString &title) {
    // One character more than the cell shows keeps a longer title marked as cut.
    return LeftCharacters(title, TitleCellLength + 1).toString();
}

QString LibrarySampleOfText(QStringView text) {
    // Up to the first line's end the text and its CR LF form are the same.
    const QStringView firstLine = FirstLineOf(text);
    const qsizetype skipped = CharacterCount(TrimControl(firstLine)) + 1;
    const qsizetype start = LeftCharacters(firstLine, skipped).size();
    // Every unit is at least one unit in the CR LF form: this much of the rest
    // holds the sample even when it starts inside the first break.
    const QStringView rest = text.sliced(start);
    const QString restCrLf =
        WithCrLfBreaks(rest.first(std::min(rest.size(), 2 * SampleLength + 2)).toString());
    QStringView sample = restCrLf;
    // A start one character past the first line's end is inside its CR LF break.
    if (CharacterCount(firstLine) < skipped && !sample.isEmpty())
        sample = sample.sliced(1);
    return LeftCharacters(sample, SampleLength).toString();
}

QString LibrarySample(const QString &previewTextCrLf) {
    // The sample starts one character after as many characters as the
    // trimmed first line holds, counted from the start of the text.
    const qsizetype skipped = CharacterCount(TrimControl(FirstLineOf(previewTextCrLf))) + 1;
    const qsizetype start = LeftCharacters(previewTextCrLf, skipped).size();
    return LeftCharacters(QStringView(previewTextCrLf).sliced(start), SampleLength).toString();
}

QString LibrarySizeText(qint64 bytes, const QLocale &locale) {
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(RoundToHundredths(static_cast<double>(bytes) / 1024.0), 'g', 15);
}

QStringList LibraryRowLines(const LibraryEntry &entry, const QLocale &locale) {
    const QString name = DisplayPath(FileNamePart(entry.OutputPath)).toHtmlEscaped();
    return {
        QStringLiteral("<tr><td><a href=\"") + FileUrl(entry.OutputPath) + QStringLiteral("\">") +
            name + QStringLiteral("</a></td>"),
        QStringLiteral("<td>") + LibrarySizeText(entry.SizeBytes, locale) +
            QStringLiteral(" kb</td>"),
        QStringLiteral("<td>") + TitleCellText(entry.Title) + QStringLiteral("</td>"),
        QStringLiteral("<td><div align=\"justify\">") + CellText(entry.Sample) +
            QStringLiteral("</td></tr>"),
    };
}

} // namespace quillmar
