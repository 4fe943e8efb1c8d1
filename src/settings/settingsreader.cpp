// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsreader.h"

#include "settings/colorhex.h"
#include "settings/profilevalues.h"

namespace quillmar {

// Reads a settings file into typed values, turning unusable ones into defaults or values within
// range. A file that fails to load is noted and gives nullopt; otherwise the profile is handed to
// a SettingsReader. That keeps references to the profile and the report, so both must outlive it.
// The typed reads fetch their text through Stored, and Integer and ColorText may add corrections
// to the report.
std::optional<ProfileFile> LoadProfileForReading(const QString &path, LoadReport &report) {
    try {
        return ProfileFile::Load(path);
    } catch (const FileError &error) {
        report.NoteFileError(error);
        return std::nullopt;
    }
}

SettingsReader::SettingsReader(const ProfileFile &file, const QString &path, LoadReport &report)
    : m_file(file), m_path(path), m_report(report) {}

std::optional<QString> SettingsReader::Stored(QLatin1String section, QLatin1String key) const {
    std::optional<QString> value = m_file.ReadValue(section, key);
    // An empty value counts as missing, so the typed reads take their default without noting a
    // correction.
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

void SettingsReader::Note(QLatin1String section, QLatin1String key, const QString &stored,
                          const QString &used, ValueCorrection::CorrectionReason reason) const {
    m_report.Corrections.append(ValueCorrection{m_path, section, key, stored, used, reason});
}

QString SettingsReader::Text(QLatin1String section, QLatin1String key, const QString &def) const {
    // Bypasses Stored, so a key that is present but empty gives an empty text; only a missing key
    // gives the default.
    return m_file.ReadValue(section, key).value_or(def);
}

bool SettingsReader::Bool(QLatin1String section, QLatin1String key, bool def) const {
    const std::optional<QString> stored = Stored(section, key);
    if (!stored)
        return def;
    return ParseProfileBool(*stored).value_or(def);
}

int SettingsReader::Integer(QLatin1String section, QLatin1String key, int def,
                            const IntRange &range) const {
    const std::optional<QString> stored = Stored(section, key);
    if (!stored)
        return def;
    const std::optional<qint32> value = ParseProfileInteger(*stored);
    if (!value)
        return def;
    if (*value >= range.Min && *value <= range.Max)
        return *value;
    // The value is replaced first and reported separately: with SpinBoxRange, 150 silently becomes
    // 100, while 40000 also becomes 100 but is noted because it exceeds 32767.
    const int used = range.Outside.value_or(qBound(range.Min, int(*value), range.Max));
    if (*value < range.ReportMin || *value > range.ReportMax)
        Note(section, key, *stored, ProfileText(used), ValueCorrection::OutOfRange);
    return used;
}

qint64 SettingsReader::Counter(QLatin1String section, QLatin1String key, qint64 def) const {
    const std::optional<QString> stored = Stored(section, key);
    if (!stored)
        return def;
    bool ok = false;
    const qint64 value = stored->trimmed().toLongLong(&ok);
    if (ok)
        return value >= 0 ? value : def;
    // Reached only when the text is no 64-bit decimal number, for instance "$10", which gives 16.
    // Hexadecimal digits with the top bit set come out negative and so give the default.
    const std::optional<qint32> small = ParseProfileInteger(*stored);
    return small && *small >= 0 ? *small : def;
}

double SettingsReader::Float(QLatin1String section, QLatin1String key, double def) const {
    const std::optional<QString> stored = Stored(section, key);
    if (!stored)
        return def;
    return ParseProfileFloat(*stored).value_or(def);
}

QString SettingsReader::ColorText(QLatin1String section, QLatin1String key, const QString &def,
                                  bool reportUnreadable) const {
    const std::optional<QString> stored = Stored(section, key);
    if (!stored)
        return def;
    qint32 color = 0;
    // The parsed colour serves only as a check; the caller gets the stored text unchanged.
    if (HtmlHexToColor(*stored, color))
        return *stored;
    if (reportUnreadable)
        Note(section, key, *stored, def, ValueCorrection::NotReadable);
    return def;
}

} // namespace quillmar
