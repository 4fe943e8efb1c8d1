#include "platform/characters.h"

namespace quillmar {

namespace {

bool StartsPair(QStringView text, qsizetype i) {
    return QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
           QChar::isLowSurrogate(text[i + 1].unicode());
}

} // namespace

qsizetype CharacterCount(QStringView text) {
    qsizetype pairs = 0;
    const char16_t *units = text.utf16();
    // Branch-free so that the compiler can run it over many units at once.
    for (qsizetype i = 1; i < text.size(); ++i)
        pairs += ((units[i - 1] & 0xFC00) == 0xD800) & ((units[i] & 0xFC00) == 0xDC00);
    return text.size() - pairs;
}

bool HasMoreCharactersThan(QStringView text, qsizetype count) {
    if (text.size() <= count)
        return false;
    if (count < 0 || text.size() > 2 * count)
        return true;
    return CharacterCount(text) > count;
}

QStringView LeftCharacters(QStringView text, qsizetype count) {
    qsizetype i = 0;
    for (qsizetype taken = 0; taken < count && i < text.size(); ++taken)
        i += StartsPair(text, i) ? 2 : 1;
    return text.first(i);
}

} // namespace quillmar
