// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file under any text and any values written into it: writing a
// key never changes another key, a value once read survives being written back
// by WriteValue (so a load followed by a save keeps it), and a saved file reads
// back with the same values.
#include "fuzzbytes.h"
#include "fuzzfolder.h"
#include "platform/linesplit.h"
#include "platform/textcodec.h"
#include "settings/profilefile.h"

#include <QList>

#include <array>
#include <cstdlib>

using namespace quillmar;
using namespace quillmar::fuzzing;

namespace {

// Drives one ProfileFile through a few writes, then through a save and reload, checking its values
// at each stage. The edits come from the front of the input and the rest becomes the starting
// lines. WriteAndCheck applies the edits in turn to the same object, so later ones meet what
// earlier ones left. Values are compared as lists that ReadAll fills in the order of one fixed
// name list, so an index means the same key in each. A failed check aborts the process, which the
// fuzzer records as a crash.
void Require(bool condition, const char *what) {
    if (condition)
        return;
    fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

struct KeyName {
    QString section;
    QString key;
};

// Names of the settings file, some in other spellings (names match without
// regard to case).
QList<KeyName> KeyNames() {
    // Five sections by six keys give 30 names, but only 12 different keys when case is ignored (3
    // sections by 4 keys), so an edit can meet its key under another spelling.
    const std::array<const char *, 5> sections = {"Main", "Title", "Stat", "MAIN", "title"};
    const std::array<const char *, 6> keys = {"Signature", "TitStr",    "FC",
                                              "Mask",      "signature", "TITSTR"};
    QList<KeyName> names;
    for (const char *section : sections)
        for (const char *key : keys)
            names.append({QString::fromLatin1(section), QString::fromLatin1(key)});
    return names;
}

// Other spellings of the written key may change with it, so WriteAndCheck must not count them as
// other keys: MAIN/signature is the same as Main/Signature.
bool SameKey(const KeyName &a, const KeyName &b) {
    return a.section.compare(b.section, Qt::CaseInsensitive) == 0 &&
           a.key.compare(b.key, Qt::CaseInsensitive) == 0;
}

QList<std::optional<QString>> ReadAll(const ProfileFile &file, const QList<KeyName> &names) {
    QList<std::optional<QString>> values;
    for (const KeyName &name : names)
        values.append(file.ReadValue(name.section, name.key));
    return values;
}

std::optional<QString> AsKeptInUtf8(const std::optional<QString> &value) {
    if (!value)
        return value;
    // The qualifier matters: the plain name would find this function first, and since a QString
    // converts to its optional parameter, the call would recurse without end.
    return fuzzing::AsKeptInUtf8(*value);
}

void WriteAndCheck(ProfileFile &file, const QList<KeyName> &names, const KeyName &written,
                   const QString &value) {
    const QList<std::optional<QString>> before = ReadAll(file, names);
    file.WriteString(written.section, written.key, value);
    // Only the presence of a value is required, not that it equals `value`; what was read is the
    // reference for the write-back below.
    const std::optional<QString> read = file.ReadValue(written.section, written.key);
    Require(read.has_value(), "a written key can be read");
    const QList<std::optional<QString>> after = ReadAll(file, names);
    for (qsizetype i = 0; i < names.size(); ++i)
        Require(SameKey(names[i], written) || after[i] == before[i],
                "writing a key leaves the others alone");
    file.WriteValue(written.section, written.key, *read);
    Require(file.ReadValue(written.section, written.key) == read,
            "a value read survives being written back");
    Require(ReadAll(file, names) == after, "writing back a value read changes nothing");
}

void CheckSavedFileReadsTheSame(const ProfileFile &file, const QList<KeyName> &names) {
    static const QString path = ScratchFolder(QStringLiteral("profile")) + "quillmar.ini";
    file.Save(path);
    const ProfileFile reloaded = ProfileFile::Load(path);
    const QList<std::optional<QString>> before = ReadAll(file, names);
    const QList<std::optional<QString>> after = ReadAll(reloaded, names);
    // A lone surrogate in memory may come back as a replacement character, but a key without a
    // value must still have none.
    for (qsizetype i = 0; i < names.size(); ++i)
        Require(after[i] == AsKeptInUtf8(before[i]), "a saved file reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const QList<KeyName> names = KeyNames();
    FuzzBytes bytes(data, size);
    struct ProfileEdit {
        KeyName name;
        QString value;
    };
    QList<ProfileEdit> edits;
    const int editCount = bytes.IntIn(0, 4);
    for (int i = 0; i < editCount; ++i) {
        // The index byte wraps round: 31 modulo 30 is 1, which picks Main/TitStr.
        const KeyName &name = names[bytes.IntIn(0, static_cast<int>(names.size()) - 1)];
        edits.append({name, Utf8Text(bytes.Chunk(40))});
    }
    // The lines as ProfileFile::Load makes them of a file's bytes.
    const QByteArray fileBytes(reinterpret_cast<const char *>(bytes.RestData()),
                               static_cast<qsizetype>(bytes.RestSize()));
    ProfileFile file(SplitLines(DecodeText(fileBytes, TextKind::OwnFile).text));

    for (const ProfileEdit &edit : edits)
        WriteAndCheck(file, names, edit.name, edit.value);
    CheckSavedFileReadsTheSame(file, names);
    return 0;
}
