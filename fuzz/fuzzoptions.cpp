// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzoptions.h"

#include "engine/templateinsertion.h"
#include "settings/sidefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>

namespace quillmar::fuzzing {

namespace {

// Builds the options of a fuzzed conversion by reading switches, then numbers, then marker strings
// from one shared FuzzBytes. Each read moves that reader on, so the order of the calls and of the
// fields decides which part of the input sets which option; reordering them changes what an
// existing input means. OptionsFromBytes leaves the template off, and TemplateFromBytes can then
// write a template file and switch it on in the same options.
void ReadSwitches(FuzzBytes &bytes, ConversionOptions &o) {
    // With a fresh reader the 28 switches use 28 of the 32 bits in four bytes, lowest bit first.
    // The four bits left stay in the reader and serve the next calls of Bit(), even after whole
    // bytes have been read in between.
    const std::array<bool *, 28> switches = {&o.ApplyTitle,
                                             &o.ConvertLinks,
                                             &o.DeleteHyphens,
                                             &o.AutoPar,
                                             &o.UseBR,
                                             &o.Linefeeds,
                                             &o.EmtyLineAsLineFeed,
                                             &o.CompressHTML,
                                             &o.ViewResults,
                                             &o.ExitWhenDone,
                                             &o.SignText,
                                             &o.LoadCSS,
                                             &o.AutoTit,
                                             &o.ByLength,
                                             &o.Propis,
                                             &o.EmpStr,
                                             &o.ByString,
                                             &o.FirstNum,
                                             &o.ConfirmHeading,
                                             &o.ConvertToUpperCase,
                                             &o.AutoEp,
                                             &o.AddTOC,
                                             &o.ProcessLists,
                                             &o.ProcessTables,
                                             &o.ProcessHR,
                                             &o.ProcessTags,
                                             &o.Library,
                                             &o.Stats};
    for (bool *field : switches)
        *field = bytes.Bit();
}

void ReadNumbers(FuzzBytes &bytes, ConversionOptions &o) {
    o.ParType = static_cast<ParagraphRule>(bytes.IntIn(0, ParagraphRuleCount - 1));
    // Both bounds can occur, and the byte is reduced modulo the size of the range: here 7 modulo 4
    // is 3, which gives -1 + 3 = 2. An input that has run out gives the lower bound, -1.
    o.TextAlign = bytes.IntIn(-1, 2);
    o.FontSize = bytes.IntIn(0, 100);
    o.TableWidth = bytes.IntIn(0, 100);
    o.Maxlength = bytes.IntIn(0, 100);
    o.MinSpace = bytes.IntIn(0, 100);
    o.MinEpSpace = bytes.IntIn(0, 100);
    o.SepType = static_cast<ColumnSeparator>(bytes.IntIn(-1, 2));
    o.HeadType = bytes.IntIn(-1, 2);
    o.UpdateMethod = bytes.IntIn(0, 1);
    o.Output = static_cast<OutputTarget>(bytes.IntIn(-1, int(OutputTarget::Preview)));
}

void ReadMarkers(FuzzBytes &bytes, ConversionOptions &o) {
    o.TitStr = bytes.ShortText(10);
    o.FirstList = bytes.ShortText(6);
    o.FirstHR = bytes.ShortText(6);
    // Pairs already in the options are dropped, so that only those from the input take part.
    o.ReplacePairs.clear();
    const int pairs = bytes.IntIn(0, 3);
    for (int i = 0; i < pairs; ++i) {
        ReplacePair pair;
        pair.search = bytes.ShortText(6);
        pair.replacement = bytes.ShortText(10);
        o.ReplacePairs.append(pair);
    }
}

// The process id keeps fuzzers running side by side from overwriting each other's template; within
// one process each input reuses the same file.
QString TemplatePath() {
    return QDir::tempPath() + QStringLiteral("/quillmar-fuzz-template-") +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".html");
}

} // namespace

ConversionOptions OptionsFromBytes(FuzzBytes &bytes) {
    ConversionOptions options;
    options.CSSText = DefaultCssLines();
    ReadSwitches(bytes, options);
    ReadNumbers(bytes, options);
    ReadMarkers(bytes, options);
    options.EnableExternal = false;
    // This comes after the three readers, so that it works on the values from the input and not on
    // the defaults.
    options.RefreshDerivedValues();
    return options;
}

void TemplateFromBytes(FuzzBytes &bytes, ConversionOptions &options) {
    if (!bytes.Bit())
        return;
    QString text = bytes.ShortText(40);
    if (bytes.Bit())
        text.insert(bytes.IntIn(0, static_cast<int>(text.size())), TemplateMarker);
    QFile file(TemplatePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(text.toUtf8());
    file.close();
    // The options are touched only once the file could be opened; on the early returns above they
    // stay as the caller passed them, though input has been used up.
    options.EnableExternal = true;
    options.ExtName = file.fileName();
}

} // namespace quillmar::fuzzing
