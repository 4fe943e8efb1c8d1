// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/languageidentifier.h"

#include <textcat.h>

#include <QByteArray>
#include <QList>

#include <memory>

namespace quillmar {

namespace {

struct ClassifierDeleter {
    void operator()(void *handle) const { textcat_Done(handle); }
};
using Classifier = std::unique_ptr<void, ClassifierDeleter>;

// The classifier keeps its work in its handle: one per thread, loaded once.
void *ThreadClassifier() {
    thread_local const Classifier classifier(
        special_textcat_Init(QUILLMAR_TEXTCAT_DATA "/fpdb.conf", QUILLMAR_TEXTCAT_DATA "/"));
    return classifier.get();
}

// Fewer bytes of prose than this are no sure sign of any language: on the
// plain-text documents of a Debian system, one sample in five of 60 to 100
// bytes was taken for another language (the short notes of a rebuild for
// Romansh), and none of those longer.
constexpr qsizetype ShortestLanguageSample = 100;

// Punctuation that stands around a word.
bool IsAroundWord(QChar c) {
    return c.isPunct() || c.isSymbol();
}

// A word of prose: letters, with apostrophes and hyphens between them, none
// of them a capital. Names (lists of authors, copyright lines, sign-offs)
// are written in capitals whatever the language around them.
bool IsProseWord(QStringView word) {
    for (const QChar c : word) {
        if (c.isUpper() || c.isTitleCase())
            return false;
        if (!c.isLetter() && !c.isMark() && c != u'\'' && c != u'-' && c != QChar(0x2019))
            return false;
    }
    return !word.isEmpty();
}

// The words of prose from the text's start, without the punctuation around
// them: addresses, paths, numbers, code and names of files would only blur
// the n-grams of the language.
QString ProseSample(QStringView text) {
    QString sample;
    const QStringView start = text.first(std::min(text.size(), LanguageSearchLength));
    qsizetype at = 0;
    while (at < start.size() && sample.size() < LanguageSampleLength) {
        while (at < start.size() && start[at].isSpace())
            ++at;
        qsizetype end = at;
        while (end < start.size() && !start[end].isSpace())
            ++end;
        QStringView word = start.sliced(at, end - at);
        while (!word.isEmpty() && IsAroundWord(word.front()))
            word = word.sliced(1);
        while (!word.isEmpty() && IsAroundWord(word.back()))
            word.chop(1);
        if (IsProseWord(word)) {
            sample += word;
            sample += u' ';
        }
        at = end;
    }
    return sample;
}

} // namespace

QString LanguageTagOfModel(QStringView model) {
    QString tag = model.toString();
    if (tag.endsWith(QLatin1StringView("-utf8")))
        tag.chop(5);
    while (tag.endsWith(u'-'))
        tag.chop(1);
    if (tag == QLatin1StringView("az-cyrillic"))
        return QStringLiteral("az-Cyrl");
    if (tag == QLatin1StringView("sh"))
        return QStringLiteral("sr-Latn");
    return tag;
}

// The sample first: a text too short to tell loads no models.
QString IdentifyLanguage(QStringView text) {
    const QByteArray sample = ProseSample(text).toUtf8();
    if (sample.size() < ShortestLanguageSample)
        return {};
    void *classifier = ThreadClassifier();
    if (!classifier)
        return {};
    const QByteArray result = textcat_Classify(classifier, sample.constData(), sample.size());
    // The candidates read "[en--utf8][sco--utf8]", the likeliest first.
    QList<QByteArray> candidates;
    for (const QByteArray &part : result.split(']')) {
        if (part.startsWith('['))
            candidates.append(part.mid(1));
    }
    // Scots, which the models take English for, only when it stands alone.
    if (candidates.size() > 1 && candidates.first().startsWith("sco-"))
        candidates.removeFirst();
    if (candidates.isEmpty())
        return {};
    return LanguageTagOfModel(QString::fromLatin1(candidates.first()));
}

} // namespace quillmar
