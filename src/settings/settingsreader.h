// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/loadreport.h"
#include "settings/profilefile.h"

#include <QLatin1String>
#include <QString>

#include <limits>
#include <optional>

namespace quillmar {

// The values an integer field accepts. A readable value outside them becomes
// Outside when that is set, else the nearest bound. Most such values are an
// ordinary part of loading (a selector index that names no item); only one
// outside ReportMin..ReportMax is a damaged value the user is told about.
struct IntRange {
    int Min = std::numeric_limits<int>::min();
    int Max = std::numeric_limits<int>::max();
    std::optional<int> Outside;
    int ReportMin = std::numeric_limits<int>::min();
    int ReportMax = std::numeric_limits<int>::max();
};

inline constexpr IntRange AnyInteger{};
// The spin boxes of the Options dialog cover 0..100; a value that does not
// even fit their 16-bit store is reported.
inline constexpr IntRange SpinBoxRange{0, 100, std::nullopt, -32768, 32767};
inline constexpr IntRange CharsetRange{0, 255, std::nullopt, 0, 255};
// The "Paragraph" selector: a value that names no rule selects Smart Search.
inline constexpr IntRange ParTypeRange{0, 4, 4};
// A radio group holds its index within -1 (none chosen) .. items - 1.
constexpr IntRange RadioGroupRange(int items) {
    return IntRange{-1, items - 1, std::nullopt};
}
// A drop-down list shows no item (-1) for an index it does not have.
constexpr IntRange DropDownRange(int items) {
    return IntRange{-1, items - 1, -1};
}

// Typed reads from a profile file for one load. A missing key, or an empty
// value, gives the default, and so does a value that cannot be read; one
// outside its range is brought into it. Only the damaged values a user should
// mend (see IntRange, ColorText) are noted in the report.
class SettingsReader {
public:
    SettingsReader(const ProfileFile &file, const QString &path, LoadReport &report);

    QString Text(QLatin1String section, QLatin1String key, const QString &def) const;
    bool Bool(QLatin1String section, QLatin1String key, bool def) const;
    int Integer(QLatin1String section, QLatin1String key, int def,
                const IntRange &range = AnyInteger) const;
    // A lifetime counter: any non-negative 64-bit number (older files hold
    // the 32-bit forms Integer reads, which are taken too).
    qint64 Counter(QLatin1String section, QLatin1String key, qint64 def) const;
    double Float(QLatin1String section, QLatin1String key, double def) const;
    // A colour text RRGGBB: empty gives the default, and so does text that is
    // not hexadecimal, noted when `reportUnreadable` is set.
    QString ColorText(QLatin1String section, QLatin1String key, const QString &def,
                      bool reportUnreadable) const;

private:
    // The stored text, or nullopt when the key is missing or empty.
    std::optional<QString> Stored(QLatin1String section, QLatin1String key) const;
    void Note(QLatin1String section, QLatin1String key, const QString &stored, const QString &used,
              ValueCorrection::CorrectionReason reason) const;

    const ProfileFile &m_file;
    QString m_path;
    LoadReport &m_report;
};

// The settings file for one load; nullopt, noted in the report, when it
// exists but cannot be read. A missing file is an empty profile.
std::optional<ProfileFile> LoadProfileForReading(const QString &path, LoadReport &report);

} // namespace quillmar
