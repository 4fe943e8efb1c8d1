// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <array>

namespace quillmar {

// The product's web site, named in the default signature and the document head.
inline const QString ProductWebSite = QStringLiteral("https://quillmar.org/");

// The user's home folder with a trailing "/".
QString HomeFolder();

// The window-text system colour, the default preview font colour.
inline constexpr qint32 WindowTextSystemColor = static_cast<qint32>(0x80000008u);

struct ReplacePair {
    QString search;
    QString replacement;
    friend bool operator==(const ReplacePair &, const ReplacePair &) = default;
};

// Paragraph rules, the items of the "Paragraph" selector; the settings file
// stores their numbers.
enum class ParagraphRule : int {
    SpaceTab = 0,
    EmptyString = 1,
    Enter = 2,
    LeaveAsIs = 3,
    SmartSearch = 4,
};
inline constexpr int ParagraphRuleCount = 5;

// Page styles, the items of the "Page style" selector.
enum PageStyleChoice : int {
    PageStyleClassic = 0, // the traditional page
    PageStyleModern = 1,  // a valid, responsive HTML5 page
};

// How the structure of a text is found ([Main] Structure).
enum StructureChoice : int {
    StructureClassic = 0,  // the classic line rules and their options
    StructureAnalysis = 1, // the document analysis, written as a modern page
};

// Where a converted page goes (the Output radio buttons).
enum class OutputTarget : int { None = -1, Clipboard = 0, Preview = 1, File = 2 };

// The character that separates a table's columns (the separator list).
enum class ColumnSeparator : int { None = -1, BrokenBar = 0, Semicolon = 1, Comma = 2 };

// The seven extensions that can carry the "Convert to html" verb, in their order.
inline constexpr int ContextMenuExtensionCount = 7;

// Every user setting. Field names are the keys of the settings file (see the
// settings schema). A plain value: windows show and edit it, the conversion
// reads it.
struct ConversionOptions {
    // Main window, "Fast options" and the preview.
    bool ApplyTitle = true;
    ParagraphRule ParType = ParagraphRule::SmartSearch;
    QString BackColor = QStringLiteral("FFFFFF");
    QString VColor = QStringLiteral("0000FF");
    QString VLColor = QStringLiteral("8B8B8B");
    struct FontSettings {
        QString Name = QStringLiteral("Courier New");
        int Charset = 1; // 0..255
        qint32 Color = WindowTextSystemColor;
        int Height = -11;
        int Size = 8;
        int Style = 0; // bit 0 bold, 1 italic, 2 underline, 3 strike-out
        friend bool operator==(const FontSettings &, const FontSettings &) = default;
    } Font;
    QString Clang; // empty: chosen from the system locale

    // Options, "Main".
    bool ConvertLinks = true;
    bool DeleteHyphens = false;
    bool AutoPar = false;
    bool UseBR = false;
    bool Linefeeds = false;
    bool EmtyLineAsLineFeed = false;
    bool CompressHTML = true;
    bool ViewResults = true;
    bool ExitWhenDone = false;
    int TextAlign = 1; // -1 none, 0 left, 1 center, 2 right
    int FontSize = 2;  // 0..100
    int TableWidth = 80;
    bool SignText = true;
    QString Signature = QStringLiteral("This text was converted by <a href=\"") + ProductWebSite +
                        QStringLiteral("\">Quillmar</a>.");
    int PageStyle = PageStyleClassic;
    // Without the key every page keeps the classic rules for now.
    int Structure = StructureClassic;
    // The language of the documents, as a BCP 47 tag ("en", "de-CH"); empty:
    // the system locale's language.
    QString DocumentLanguage;

    // "CSS".
    QStringList CSSText;
    bool LoadCSS = false;
    QString CSSName;

    // "Headings".
    bool AutoTit = true;
    int Maxlength = 60;
    bool ByLength = false;
    int MinSpace = 8;
    bool Propis = true;
    bool EmpStr = true;
    bool ByString = true;
    QString TitStr = QStringLiteral("Chapter");
    bool FirstNum = false;
    bool ConfirmHeading = true;
    bool ConvertToUpperCase = false;
    bool AutoEp = false;
    int MinEpSpace = 35;
    bool AddTOC = false;

    // "Paths and names".
    bool SavePaths = true;
    // The user's home folder stands in for the system drive's root.
    QString OpenPath = HomeFolder();
    QString SavePath = HomeFolder();
    int Ext = 1;         // 0 add .html, 1 change to .html
    int WayOfGen = 1;    // 0 all files, 1 only new, 2 don't generate
    int GenVariants = 1; // 0 first line, 1 date/time, 2 mask
    QString Mask = QStringLiteral("%d-%n");
    int LastNum = 0;
    bool FastSave = false;
    bool UltraFastSave = false;

    // "Additional".
    bool ProcessLists = false;
    QString UL = QStringLiteral("<ul type=square title=\"List\">");
    QString FirstList = QStringLiteral(".*-");
    bool ProcessTables = false;
    QString TabStr = QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=80%>");
    ColumnSeparator SepType = ColumnSeparator::None;
    int HeadType = -1; // -1 none, 0 "=", 1 "-", 2 "_"
    bool ProcessHR = true;
    QString HR = QStringLiteral("<hr width=90% size=1 color=black>");
    QString FirstHR = QStringLiteral("-_=*");
    bool ProcessTags = false;
    QList<ReplacePair> ReplacePairs;

    // "Advanced".
    OutputTarget Output = OutputTarget::File;
    bool Library = true;
    bool Stats = true;
    bool EnableExternal = false;
    QString ExtName;
    int UpdateMethod = 1; // 0 add to the end, 1 add to the beginning
    std::array<bool, ContextMenuExtensionCount> ContextMenu{};

    // Derived, not stored: refreshed at start-up and when the font changes.
    QString TextHex = QStringLiteral("080000");
    QString FontFace = QStringLiteral("Courier New");

    void RefreshDerivedValues();
    friend bool operator==(const ConversionOptions &, const ConversionOptions &) = default;
};

// The separator character chosen by SepType, or empty when none is.
QString SeparatorText(ColumnSeparator separator);
// The header-and-footer character chosen by HeadType, or empty when none is.
QString HeaderFooterText(int headType);

} // namespace quillmar
