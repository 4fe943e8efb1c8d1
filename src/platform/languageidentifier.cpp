// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/languageidentifier.h"

#include <textcat.h>

#include <QByteArray>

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

QString IdentifyLanguage(QStringView text) {
    void *classifier = ThreadClassifier();
    if (!classifier)
        return {};
    const QByteArray sample = text.first(std::min(text.size(), LanguageSampleLength)).toUtf8();
    const QByteArray result = textcat_Classify(classifier, sample.constData(), sample.size());
    // The candidates read "[en--utf8][sco--utf8]", the likeliest first.
    const qsizetype close = result.indexOf(']');
    if (!result.startsWith('[') || close < 2)
        return {};
    return LanguageTagOfModel(QString::fromLatin1(result.mid(1, close - 1)));
}

} // namespace quillmar
