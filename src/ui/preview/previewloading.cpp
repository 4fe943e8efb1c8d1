// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/previewloading.h"

#include <algorithm>

namespace quillmar {

namespace {

// Turns a loaded text into pieces the preview's document can take, working on strings alone.
// PrepareForPreview converts the line breaks first and judges keptAsIs on the converted text, so
// carriage returns in the source do not count against it. NextLoadingPart looks for "\n" only and
// so expects that converted text; WithLinesGrouped then regroups a part, and NextLoadingPartSize
// sizes the following one.
constexpr QChar BeginningOfFrame(0xFDD0);
constexpr QChar EndOfFrame(0xFDD1);

// Characters the document would take for something else than text.
bool DocumentTakesAsBreakOrObject(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == BeginningOfFrame ||
           c == EndOfFrame || c == u'\r' || c == u'\0' || c == QChar::ObjectReplacementCharacter;
}

bool DocumentKeepsAsIs(QStringView text) {
    return std::none_of(text.begin(), text.end(), DocumentTakesAsBreakOrObject);
}

QString WithUnixLineBreaks(const QString &text) {
    if (!text.contains(u'\r'))
        return text;
    QString result = text;
    // Pairs go first: replacing "\r" alone beforehand would turn each "\r\n" into two breaks.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return result;
}

} // namespace

QString WithEmptyLineAppended(QString text) {
    if (!text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
        text.append(u'\n');
    text.append(u'\n');
    return text;
}

PreparedPreviewText PrepareForPreview(const QString &text, const QList<RtfFormatRun> &formats) {
    PreparedPreviewText prepared;
    prepared.source = text;
    prepared.shown = WithUnixLineBreaks(text);
    prepared.keptAsIs = DocumentKeepsAsIs(prepared.shown);
    prepared.formats = formats;
    return prepared;
}

QStringView NextLoadingPart(QStringView text, qsizetype from, qsizetype size) {
    const QStringView rest = text.mid(from);
    if (rest.size() <= size)
        return rest;
    const qsizetype lastBreak = rest.left(size).lastIndexOf(u'\n');
    if (lastBreak >= 0)
        return rest.left(lastBreak + 1);
    // A line longer than a part: never cut a character in two.
    return rest.left(rest[size - 1].isHighSurrogate() ? size - 1 : size);
}

QString WithLinesGrouped(QStringView part, int linesPerBlock) {
    QString grouped = part.toString();
    const qsizetype lastBreak = grouped.lastIndexOf(u'\n');
    int inGroup = 0;
    // Stopping before the last break keeps it, and a part without one (-1) passes unchanged. With
    // 2 lines per block, "a\nb\nc\nd\n" has its first and third breaks replaced, giving two blocks
    // of two lines.
    for (qsizetype i = 0; i < lastBreak; ++i) {
        if (grouped[i] != u'\n')
            continue;
        if (++inGroup < linesPerBlock)
            grouped[i] = QChar::LineSeparator;
        else
            inGroup = 0;
    }
    return grouped;
}

qsizetype NextLoadingPartSize(qsizetype lastSize, qint64 lastNs, qint64 targetNs,
                              qsizetype smallest) {
    // With a target of 10 ms, 1000 characters that took 20 ms give 500 next; 2 ms would give 5000
    // but is held to 2000. An unmeasurable time counts as a doubling.
    const double scale = lastNs > 0 ? static_cast<double>(targetNs) / lastNs : 2.0;
    const auto aimed = static_cast<qsizetype>(lastSize * std::min(scale, 2.0));
    return std::max(aimed, smallest);
}

} // namespace quillmar
