// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/mainwindowload.h"

#include "settings/settingsfiles.h"
#include "settings/settingsreader.h"
#include "settings/sidefilestore.h"

namespace quillmar {

namespace {

const QLatin1String Main("Main");
const QLatin1String Position("POS");

// A minimised window reports a negative position; it reopens at the edge.
int OnScreen(int edge) {
    return edge < 0 ? 1 : edge;
}

void ReadWindowBounds(const TSettingsReader &r, TConversionOptions &o,
                      const TConversionOptions &d) {
    const int top = r.Integer(Position, QLatin1String("Top"), d.POS.Top);
    const int left = r.Integer(Position, QLatin1String("Left"), d.POS.Left);
    o.POS.Left = OnScreen(left);
    o.POS.Top = OnScreen(top);
    o.POS.Height = r.Integer(Position, QLatin1String("Height"), d.POS.Height);
    o.POS.Width = r.Integer(Position, QLatin1String("Width"), d.POS.Width);
}

void ReadColors(const TSettingsReader &r, TConversionOptions &o, const TConversionOptions &d) {
    // A damaged background colour is reported; the link colours take their
    // defaults quietly, as they were never converted while loading.
    o.BackColor = r.ColorText(Main, QLatin1String("BackColor"), d.BackColor, true);
    o.VColor = r.ColorText(Main, QLatin1String("VColor"), d.VColor, false);
    o.VLColor = r.ColorText(Main, QLatin1String("VLColor"), d.VLColor, false);
}

void ReadStatistics(const TSettingsReader &r, TStatistics &s) {
    const QLatin1String stat("Stat");
    const TStatistics d;
    s.FilesProcessed = r.Counter(stat, QLatin1String("FC"), d.FilesProcessed);
    s.LinesProcessed = r.Counter(stat, QLatin1String("LC"), d.LinesProcessed);
    s.CharactersProcessed = r.Float(stat, QLatin1String("SC"), d.CharactersProcessed);
    s.TotalUnit = r.Text(stat, QLatin1String("What"), d.TotalUnit);
}

void ReadFont(const TSettingsReader &r, TConversionOptions &o, const TConversionOptions &d) {
    const QLatin1String font("Font");
    o.Font.Name = r.Text(font, QLatin1String("Name"), d.Font.Name);
    o.Font.Charset = r.Integer(font, QLatin1String("Charset"), d.Font.Charset, CharsetRange);
    o.Font.Color = r.Integer(font, QLatin1String("Color"), d.Font.Color);
    o.Font.Height = r.Integer(font, QLatin1String("Height"), d.Font.Height);
    o.Font.Size = r.Integer(font, QLatin1String("Size"), d.Font.Size);
    o.Font.Style = r.Integer(font, QLatin1String("Style"), d.Font.Style);
}

void ReadRecordPart(const TSettingsReader &r, TConversionOptions &o, TStatistics &s,
                    TMainWindowLoadTime time) {
    const TConversionOptions d;
    ReadWindowBounds(r, o, d);
    if (time == TMainWindowLoadTime::StartUp)
        o.Clang = r.Text(Main, QLatin1String("Clang"), d.Clang);
    o.ApplyTitle = r.Bool(Main, QLatin1String("ApplyTitle"), d.ApplyTitle);
    ReadColors(r, o, d);
    ReadStatistics(r, s);
    ReadFont(r, o, d);
    o.ParType = r.Integer(Main, QLatin1String("ParType"), d.ParType, ParTypeRange);
}

} // namespace

void MainWindowLoad(const QString &programFolder, TConversionOptions &options,
                    TStatistics &statistics, TLoadReport &report, TMainWindowLoadTime time) {
    const QString path = SettingsFilePath(programFolder);
    if (const std::optional<TProfileFile> file = LoadProfileForReading(path, report))
        ReadRecordPart(TSettingsReader(*file, path, report), options, statistics, time);
    options.RefreshDerivedValues();
    CreateMissingSideFiles(programFolder, report);
}

} // namespace quillmar
