// SPDX-License-Identifier: GPL-3.0-or-later
// The whole settings load and save over any quillmar.ini and change.ini: what
// a load makes of them is saved, and a second load of that gives the same
// values (its save writes the same files) without a single correction.
#include "fuzzbytes.h"
#include "fuzzfolder.h"
#include "platform/textfile.h"
#include "settings/mainwindowload.h"
#include "settings/settingsfiles.h"
#include "settings/settingsload.h"
#include "settings/settingssave.h"

#include <QFile>

#include <cstdlib>

using namespace quillmar;
using namespace quillmar::fuzzing;

namespace {

void Require(bool condition, const char *what) {
    if (condition)
        return;
    fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray ReadFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SavedFiles {
    QByteArray settings;
    QByteArray changes;
    LoadReport report; // of the load before the save
};

// Loads as the program starts, then saves as it closes.
SavedFiles LoadAndSave(const QString &folder) {
    ConversionOptions options;
    ProgramState state;
    SavedFiles saved;
    MainWindowLoad(folder, options, state, saved.report);
    SettingsLoad(folder, options, saved.report);
    SettingsSave(folder, options, state, QString(), QString());
    saved.settings = ReadFile(SettingsFilePath(folder));
    saved.changes = ReadFile(ChangeFilePath(folder));
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const QString folder = ScratchFolder(QStringLiteral("settings"));
    FuzzBytes bytes(data, size);
    WriteFile(ChangeFilePath(folder), bytes.Chunk(300));
    WriteFile(SettingsFilePath(folder), QByteArray(reinterpret_cast<const char *>(bytes.RestData()),
                                                   static_cast<qsizetype>(bytes.RestSize())));

    try {
        const SavedFiles first = LoadAndSave(folder);
        const SavedFiles second = LoadAndSave(folder);
        Require(second.report.IsEmpty(), "what a save wrote loads without a correction");
        Require(second.settings == first.settings, "the values read back are the values saved");
        Require(second.changes == first.changes, "the pairs read back are the pairs saved");
    } catch (const FileError &) {
        // The scratch folder became unwritable; nothing to learn from this input.
    }
    return 0;
}
