// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/codepagedetection.h"

#include "platform/legacycodepage.h"

#include <QStringDecoder>

#include <uchardet/uchardet.h>

#include <algorithm>
#include <array>
#include <memory>

namespace quillmar {

namespace {

// The detector looks at the start of a text: enough for its statistics, and
// a large file costs no more than a small one.
constexpr qsizetype DetectedBytes = 64 * 1024;

struct DetectedScript {
    const char *detectorName;
    const char *codePage; // as ICU names it
};

// Single-byte sets of a script are read in that script's Windows code page,
// which is what legacy documents are written in and which the detector often
// reports as its ISO relative. Sets of their own (KOI8-R, East Asian
// encodings) stay as detected.
// clang-format off
constexpr std::array<DetectedScript, 27> NonWesternSets = {{
    {"WINDOWS-1250", "windows-1250"}, {"ISO-8859-2", "windows-1250"},
    {"WINDOWS-1251", "windows-1251"}, {"ISO-8859-5", "ISO-8859-5"}, {"KOI8-R", "KOI8-R"},
    {"MAC-CYRILLIC", "x-mac-cyrillic"}, {"IBM855", "IBM855"}, {"IBM866", "IBM866"},
    {"WINDOWS-1253", "windows-1253"}, {"ISO-8859-7", "windows-1253"},
    {"WINDOWS-1254", "windows-1254"}, {"ISO-8859-9", "windows-1254"},
    {"WINDOWS-1255", "windows-1255"}, {"ISO-8859-8", "windows-1255"},
    {"WINDOWS-1256", "windows-1256"}, {"ISO-8859-6", "windows-1256"},
    {"WINDOWS-1257", "windows-1257"}, {"ISO-8859-13", "windows-1257"},
    {"ISO-8859-4", "windows-1257"},
    {"TIS-620", "windows-874"}, {"ISO-8859-11", "windows-874"},
    {"WINDOWS-1258", "windows-1258"},
    {"SHIFT_JIS", "Shift_JIS"}, {"EUC-JP", "EUC-JP"}, {"GB18030", "GB18030"},
    {"BIG5", "Big5"}, {"EUC-KR", "EUC-KR"}}};
// clang-format on

bool LocaleGivesNoAnswer(const QLocale &locale) {
    return locale.language() == QLocale::C || locale.language() == QLocale::English ||
           locale.language() == QLocale::AnyLanguage;
}

QByteArray DetectorGuess(QByteArrayView bytes) {
    const std::unique_ptr<uchardet, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                         uchardet_delete);
    if (!detector)
        return {};
    const QByteArrayView start = bytes.first(std::min(bytes.size(), DetectedBytes));
    if (uchardet_handle_data(detector.get(), start.data(), static_cast<size_t>(start.size())) != 0)
        return {};
    uchardet_data_end(detector.get());
    return QByteArray(uchardet_get_charset(detector.get())).toUpper();
}

} // namespace

QByteArray LegacyCodePageForDocument(QByteArrayView bytes, const QLocale &locale) {
    const QByteArray localeChoice = LegacyCodePageFor(locale);
    if (!LocaleGivesNoAnswer(locale))
        return localeChoice;
    const QByteArray guess = DetectorGuess(bytes);
    const auto found =
        std::find_if(NonWesternSets.begin(), NonWesternSets.end(),
                     [&](const DetectedScript &set) { return guess == set.detectorName; });
    if (found == NonWesternSets.end() || !QStringDecoder(found->codePage).isValid())
        return localeChoice;
    return found->codePage;
}

} // namespace quillmar
