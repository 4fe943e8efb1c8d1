// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/outputnames.h"

#include "platform/characters.h"
#include "platform/paths.h"
#include "platform/textutil.h"
#include "workflow/namemask.h"
#include "workflow/nametexts.h"

namespace quillmar {

namespace {

// Builds output file names from the options and the current inputs. A bare name is made from the
// first line, the date and time or the mask, then cleaned up, given its extension and put behind a
// folder. The functions for new texts, loaded files and the generate command share these steps and
// differ in when they generate and which folder they choose. The options are passed as changeable
// because expanding a mask can raise LastNum, so two equal calls may give different names.
constexpr qsizetype FirstLineNameLength = 50;
const QString HtmlExtension = QStringLiteral(".html");
const QString DefaultName = QStringLiteral("default");

enum GenVariant { FromFirstLine = 0, FromDateTime = 1, FromMask = 2 };
enum NameGeneration { GenerateForAll = 0, GenerateForNew = 1, DontGenerate = 2 };

QString DateTimeName(const NameInputs &sources) {
    // A time of exactly midnight, to the millisecond, counts as no time, and the name is the date
    // alone.
    if (sources.Now.time() == QTime(0, 0))
        return DateText(sources);
    return DateText(sources) + u' ' + TimeText(sources);
}

// Without a first line the name keeps the mask's raw text; the clean-up then
// makes what it can of it.
QString FirstLineName(const QString &mask, const NameInputs &sources) {
    const QStringView firstLine = ReadPreviewHead(sources.PreviewText).FirstLine;
    // The test is on the untrimmed line: one holding only blanks is not empty, so it does not
    // bring back the mask.
    if (firstLine.isEmpty())
        return mask;
    return LeftCharacters(TrimControl(firstLine), FirstLineNameLength).toString();
}

// The colon is not in this set because CleanUpFileName turns it into a full stop, keeping the
// parts of a time apart.
bool IsRemovedFromFileNames(QChar c) {
    static const QString removed = QStringLiteral("/\\*\"<>?|");
    return removed.contains(c);
}

void CollapseSpaces(QString &name) {
    qsizetype pair = name.indexOf(u"  ");
    while (pair >= 0) {
        // One space goes and the search resumes at the same place, so longer runs shrink too:
        // three spaces become two, then one.
        name.remove(pair, 1);
        pair = name.indexOf(u"  ", pair);
    }
}

QString GeneratedFileName(ConversionOptions &options, const NameInputs &sources) {
    return MakeOutputName(options, sources) + HtmlExtension;
}

QString NameFromSourceFile(const ConversionOptions &options, const QString &source) {
    const QString name = FileNamePart(source);
    // With Ext 0 the source's own extension stays in the name: "notes.txt" becomes
    // "notes.txt.html".
    return options.Ext == 0 ? name + HtmlExtension : ChangeFileExtension(name, HtmlExtension);
}

// `folder` + `name`. An empty folder text names no folder: on a name that is
// `anchored` it stands for the current folder, otherwise it gives "/" as
// WithTrailingSeparator always does. A real folder, the root "/" included, is
// never replaced.
QString InFolder(const QString &folder, const QString &name, const NameInputs &sources,
                 bool anchored) {
    if (folder.isEmpty() && anchored)
        return WithTrailingSeparator(sources.CurrentFolder) + name;
    return WithTrailingSeparator(folder) + name;
}

} // namespace

QString MakeOutputName(ConversionOptions &options, const NameInputs &sources) {
    QString name = options.Mask;
    switch (options.GenVariants) {
    case FromMask:
        name = ExpandNameMask(name, options.LastNum, sources);
        break;
    case FromDateTime:
        name = DateTimeName(sources);
        break;
    case FromFirstLine:
        name = FirstLineName(name, sources);
        break;
    // An unknown rule leaves the mask as literal text, with its placeholders unexpanded.
    default:
        break;
    }
    return CleanUpFileName(name);
}

QString CleanUpFileName(const QString &text) {
    QString name = text.isEmpty() ? DefaultName : text;
    name.removeIf(IsRemovedFromFileNames);
    // Runs after the removal, which can itself create double spaces: "a * b" first becomes "a  b",
    // then "a b".
    CollapseSpaces(name);
    name.replace(u':', u'.');
    if (name == u"-")
        name.clear();
    name = TrimLeadingBlanks(name);
    if (name.isEmpty() || name == u" ")
        return DefaultName;
    // Keeps the extension from following a second full stop: "Dr." gives "Dr". Only one is
    // dropped, so "etc.." still ends in one.
    if (name.size() > 1 && name.endsWith(u'.'))
        name.chop(1);
    return name;
}

QString OutputNameForNewText(ConversionOptions &options, const NameInputs &sources, bool paste) {
    const QString folder = options.SavePaths ? options.SavePath : sources.CurrentFolder;
    // The name is made even when the template replaces it, so the counter moves.
    const QString name =
        options.WayOfGen == DontGenerate ? QString() : GeneratedFileName(options, sources);
    if (options.EnableExternal)
        return options.ExtName;
    // Under DontGenerate the name is empty, and the result is the folder with its separator only.
    return InFolder(folder, name, sources, paste);
}

QString OutputNameForFile(ConversionOptions &options, const NameInputs &sources,
                          const QString &source) {
    // GenerateForNew and DontGenerate both keep the source's name here. As for new texts,
    // generating comes before the EnableExternal test, so the counter moves even when ExtName is
    // returned.
    const QString name = options.WayOfGen == GenerateForAll ? GeneratedFileName(options, sources)
                                                            : NameFromSourceFile(options, source);
    if (options.EnableExternal)
        return options.ExtName;
    const QString folder = options.SavePaths ? options.SavePath : FolderPart(source);
    return InFolder(folder, name, sources, true);
}

QString GenerateFileName(ConversionOptions &options, const NameInputs &sources,
                         const QString &presentOutputName) {
    QString folder = FolderPart(presentOutputName);
    // SavePath steps in here whether or not SavePaths is set; if it is empty too, InFolder uses
    // the current folder. WayOfGen and EnableExternal play no part in this command.
    if (folder.isEmpty())
        folder = options.SavePath;
    return InFolder(folder, GeneratedFileName(options, sources), sources, true);
}

} // namespace quillmar
