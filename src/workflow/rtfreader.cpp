// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/rtfreader.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace quillmar {

namespace {

// Real documents nest a few dozen groups; anything far deeper is broken or hostile.
constexpr qsizetype MaxGroupDepth = 500;
// Control words are at most 32 letters long; parameters fit in 32 bits.
constexpr qsizetype MaxWordLetters = 32;
constexpr qsizetype MaxParameterDigits = 10;
constexpr int DefaultUnicodeSkip = 1;
constexpr const char *DefaultCodePage = "windows-1252";

// What is wrong with a document; the user reads it when a file fails to open.
struct RtfErrors {
    Q_DECLARE_TR_FUNCTIONS(RtfErrors)
};

[[noreturn]] void Fail(const QString &reason) {
    throw RtfFormatError(reason.toStdString());
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

enum class TokenKind { GroupOpen, GroupClose, Word, Symbol, Byte, Binary, End };

struct Token {
    TokenKind kind = TokenKind::End;
    QByteArrayView word;
    bool hasParameter = false;
    qint64 parameter = 0;
    char byte = 0; // Symbol: the character after the backslash; Byte: the byte
};

Token MakeToken(TokenKind kind) {
    Token token;
    token.kind = kind;
    return token;
}

// Splits the source into tokens. Every read is checked against the end of the
// input, and \binN data is taken here because it may hold any byte, braces too.
class RtfScanner {
public:
    explicit RtfScanner(QByteArrayView input) : m_input(input) {}

    Token Next() {
        while (m_pos < m_input.size()) {
            const char c = m_input[m_pos];
            if (c == '\r' || c == '\n') { // line breaks of the source are not text
                ++m_pos;
                continue;
            }
            ++m_pos;
            if (c == '{')
                return MakeToken(TokenKind::GroupOpen);
            if (c == '}')
                return MakeToken(TokenKind::GroupClose);
            if (c == '\\')
                return ScanControl();
            return ByteToken(c);
        }
        return MakeToken(TokenKind::End);
    }

private:
    static Token ByteToken(char byte) {
        Token token = MakeToken(TokenKind::Byte);
        token.byte = byte;
        return token;
    }

    Token ScanControl() {
        if (m_pos >= m_input.size())
            Fail(RtfErrors::tr("the input ends with a lone backslash"));
        const char c = m_input[m_pos];
        if (IsLetter(c))
            return ScanWord();
        ++m_pos;
        if (c == '\'')
            return ScanHexByte();
        if (c == '\r' || c == '\n') { // a backslash before a line break means \par
            Token token = MakeToken(TokenKind::Word);
            token.word = "par";
            return token;
        }
        Token token = MakeToken(TokenKind::Symbol);
        token.byte = c;
        return token;
    }

    Token ScanHexByte() {
        const int high = m_pos < m_input.size() ? HexValue(m_input[m_pos]) : -1;
        const int low = m_pos + 1 < m_input.size() ? HexValue(m_input[m_pos + 1]) : -1;
        if (high < 0 || low < 0)
            Fail(RtfErrors::tr("\\' is not followed by two hexadecimal digits"));
        m_pos += 2;
        return ByteToken(static_cast<char>(high * 16 + low));
    }

    Token ScanWord() {
        Token token = MakeToken(TokenKind::Word);
        const qsizetype start = m_pos;
        while (m_pos < m_input.size() && IsLetter(m_input[m_pos]))
            ++m_pos;
        token.word = m_input.sliced(start, m_pos - start);
        if (token.word.size() > MaxWordLetters)
            Fail(RtfErrors::tr("control word longer than %1 letters").arg(MaxWordLetters));
        ScanParameter(token);
        if (m_pos < m_input.size() && m_input[m_pos] == ' ') // the delimiter belongs to the word
            ++m_pos;
        if (token.word == QByteArrayView("bin"))
            return SkipBinary(token.parameter);
        return token;
    }

    void ScanParameter(Token &token) {
        const bool negative =
            m_pos + 1 < m_input.size() && m_input[m_pos] == '-' && IsDigit(m_input[m_pos + 1]);
        if (negative)
            ++m_pos;
        const qsizetype start = m_pos;
        qint64 value = 0;
        while (m_pos < m_input.size() && IsDigit(m_input[m_pos])) {
            if (m_pos - start == MaxParameterDigits)
                Fail(RtfErrors::tr("the number after \\%1 is too long")
                         .arg(QString::fromLatin1(token.word)));
            value = value * 10 + (m_input[m_pos] - '0');
            ++m_pos;
        }
        token.hasParameter = m_pos > start;
        token.parameter = negative ? -value : value;
    }

    Token SkipBinary(qint64 length) {
        if (length < 0)
            Fail(RtfErrors::tr("\\bin%1 has a negative length").arg(length));
        if (length > m_input.size() - m_pos)
            Fail(RtfErrors::tr("\\bin%1 runs past the end of the input").arg(length));
        m_pos += length;
        return MakeToken(TokenKind::Binary);
    }

    QByteArrayView m_input;
    qsizetype m_pos = 0;
};

// Collects the plain text. Bytes wait in a buffer until something else is
// added, so that the characters of multi-byte code pages stay together.
class PlainTextBuilder {
public:
    void AddByte(char byte) {
        if (m_highSurrogate != 0) // text between the halves of a pair breaks it
            FlushPending();
        if (byte != '\0')
            m_bytes.append(byte);
    }

    void AddText(QStringView text) {
        FlushPending();
        AppendText(text);
    }

    // Bytes waiting for decoding still belong to the format they came with.
    void SetFormat(const RtfCharFormat &format) {
        if (format == m_format)
            return;
        FlushBytes();
        m_format = format;
    }

    // One UTF-16 unit of \uN; a surrogate pair arrives as two of them.
    void AddUtf16Unit(char16_t unit) {
        if (QChar::isLowSurrogate(unit) && m_highSurrogate != 0) {
            FlushBytes();
            const char16_t pair[] = {m_highSurrogate, unit};
            AppendText(QStringView(pair, 2));
            m_highSurrogate = 0;
            return;
        }
        FlushPending();
        if (QChar::isHighSurrogate(unit))
            m_highSurrogate = unit;
        else if (QChar::isLowSurrogate(unit))
            AppendText(u"\uFFFD");
        else if (unit != 0)
            AppendText(QStringView(&unit, 1));
    }

    // The name must be one that ICU knows (see CodePageName). Fonts switch
    // often, mostly back to the code page in use, which then stays.
    void SetCodePage(const QByteArray &name) {
        if (name == m_codePage)
            return;
        FlushBytes();
        m_codePage = name;
        m_decoder = QStringDecoder(name.constData(), QStringDecoder::Flag::Stateless);
    }

    RtfDocument Finish() {
        FlushPending();
        return {m_text, m_runs};
    }

private:
    void FlushBytes() {
        if (m_bytes.isEmpty())
            return;
        if (m_decoder.isValid())
            AppendText(QString(m_decoder.decode(m_bytes)));
        else // Qt built without ICU: Latin-1 at least keeps every byte
            AppendText(QString::fromLatin1(m_bytes));
        m_bytes.clear();
    }

    // A high surrogate that no low one followed cannot stand alone in the text.
    void FlushPending() {
        if (m_highSurrogate != 0) {
            AppendText(u"\uFFFD");
            m_highSurrogate = 0;
        }
        FlushBytes();
    }

    void AppendText(QStringView text) {
        if (text.isEmpty())
            return;
        const qsizetype start = m_text.size();
        m_text += text;
        if (m_format.IsPlain())
            return;
        if (!m_runs.isEmpty() && m_runs.back().format == m_format &&
            m_runs.back().start + m_runs.back().length == start)
            m_runs.back().length += text.size();
        else
            m_runs.append({start, text.size(), m_format});
    }

    QString m_text;
    QList<RtfFormatRun> m_runs;
    RtfCharFormat m_format;
    QByteArray m_bytes;
    // One decoder for the whole document: opening one for every run of text costs
    // more than the decoding itself.
    QByteArray m_codePage = DefaultCodePage;
    QStringDecoder m_decoder{DefaultCodePage, QStringDecoder::Flag::Stateless};
    char16_t m_highSurrogate = 0;
};

struct CodePageAlias {
    qint64 number;
    const char *name;
};

// Code pages whose ICU name is not "windows-" and the number.
// clang-format off
constexpr std::array<CodePageAlias, 11> OtherCodePageNames = {{
    {437, "IBM437"}, {850, "IBM850"}, {852, "IBM852"}, {866, "IBM866"}, {932, "Shift_JIS"},
    {936, "GBK"}, {950, "Big5"}, {10000, "macintosh"}, {20866, "KOI8-R"}, {21866, "KOI8-U"},
    {65001, "UTF-8"}}};
// clang-format on

// The ICU name of a Windows code page number, or the default when ICU lacks it.
QByteArray CodePageName(qint64 number) {
    QByteArray name = "windows-" + QByteArray::number(number);
    for (const CodePageAlias &other : OtherCodePageNames)
        if (other.number == number)
            name = other.name;
    return QStringDecoder(name.constData()).isValid() ? name : QByteArray(DefaultCodePage);
}

// The Windows code page of an RTF font character set (\fcharsetN); 0 for
// ANSI, the default and the symbol set, whose bytes follow \ansicpg.
// clang-format off
constexpr std::array<std::pair<qint64, qint64>, 18> CharsetCodePages = {{
    {77, 10000}, {128, 932}, {129, 949}, {130, 1361}, {134, 936}, {136, 950},
    {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874}, {238, 1250}, {254, 437}, {255, 850}, {0, 0}}};
// clang-format on

qint64 CharsetCodePage(qint64 charset) {
    for (const auto &[set, codePage] : CharsetCodePages)
        if (set == charset)
            return codePage;
    return 0;
}

// Destinations whose content is never part of the document's text.
// clang-format off
constexpr std::array<QByteArrayView, 24> TextlessDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "object",
    "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
    "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "themedata",
    "colorschememapping", "datastore", "latentstyles", "fldinst"};
// clang-format on

bool IsTextlessDestination(QByteArrayView word) {
    return std::find(TextlessDestinations.begin(), TextlessDestinations.end(), word) !=
           TextlessDestinations.end();
}

struct SpecialCharacter {
    QByteArrayView word;
    const char16_t *text;
};

// Control words that stand for characters or breaks of the plain text. A table
// row ends like a line and its cells are separated by tabs.
constexpr std::array<SpecialCharacter, 15> SpecialCharacters = {{
    {"par", u"\r\n"},
    {"line", u"\r\n"},
    {"row", u"\r\n"},
    {"tab", u"\t"},
    {"cell", u"\t"},
    {"emdash", u"\u2014"},
    {"endash", u"\u2013"},
    {"emspace", u"\u2003"},
    {"enspace", u"\u2002"},
    {"bullet", u"\u2022"},
    {"lquote", u"\u2018"},
    {"rquote", u"\u2019"},
    {"ldblquote", u"\u201C"},
    {"rdblquote", u"\u201D"},
    {"zwnbo", u"\uFEFF"},
}};

const char16_t *SpecialCharacterText(QByteArrayView word) {
    for (const SpecialCharacter &special : SpecialCharacters)
        if (word == special.word)
            return special.text;
    return nullptr;
}

// What a group knows: the fallback length of \uN (scoped to the group, like
// every character property) and whether its content is text at all.
struct GroupState {
    int unicodeSkip = DefaultUnicodeSkip;
    bool skipped = false;
    RtfCharFormat format;
    qint64 font = -1;         // \fN in the text; -1: the default font
    bool inFontTable = false; // inside \fonttbl, where \fN declares a font
    qint64 declaredFont = -1; // the font whose entry is being read there
};

// The largest font size an RTF writer may give, in half points.
constexpr qint64 MaxHalfPoints = 3276;

// Applies a character-formatting control word; false when the word is not one.
// A parameter of 0 switches a property off (\b0, \i0, \ul0).
bool ApplyFormatWord(const Token &token, RtfCharFormat &format) {
    const QByteArrayView word = token.word;
    const bool on = !token.hasParameter || token.parameter != 0;
    if (word == QByteArrayView("b"))
        format.bold = on;
    else if (word == QByteArrayView("i"))
        format.italic = on;
    else if (word == QByteArrayView("ul") || word == QByteArrayView("uld") ||
             word == QByteArrayView("uldb") || word == QByteArrayView("ulw") ||
             word == QByteArrayView("uldash") || word == QByteArrayView("ulwave") ||
             word == QByteArrayView("ulth"))
        format.underline = on;
    else if (word == QByteArrayView("ulnone"))
        format.underline = false;
    else if (word == QByteArrayView("fs"))
        format.halfPoints = token.hasParameter && token.parameter > 0
                                ? static_cast<int>(std::min(token.parameter, MaxHalfPoints))
                                : 0;
    else if (word == QByteArrayView("plain"))
        format = RtfCharFormat{};
    else
        return false;
    return true;
}

class RtfReader {
public:
    explicit RtfReader(QByteArrayView input) : m_scanner(input) {}

    RtfDocument Read() {
        for (Token token = m_scanner.Next(); token.kind != TokenKind::End;
             token = m_scanner.Next()) {
            if (m_documentEnded)
                CheckTrailing(token);
            else
                Handle(token);
        }
        if (!m_documentEnded)
            Fail(RtfErrors::tr("unexpected end of input inside a group"));
        return m_text.Finish();
    }

private:
    // After the document's closing brace only blanks may follow.
    static void CheckTrailing(const Token &token) {
        const bool blank = token.kind == TokenKind::Byte &&
                           (token.byte == ' ' || token.byte == '\t' || token.byte == '\0');
        if (!blank)
            Fail(RtfErrors::tr("unbalanced braces: content after the closing '}' of the "
                               "document"));
    }

    GroupState &Group() { return m_groups.back(); }

    void Handle(const Token &token) {
        if (token.kind == TokenKind::GroupOpen)
            return OpenGroup();
        if (token.kind == TokenKind::GroupClose)
            return CloseGroup();
        if (m_fallbackLeft > 0) { // the characters written for readers without Unicode
            --m_fallbackLeft;
            return;
        }
        switch (token.kind) {
        case TokenKind::Byte:
            if (!Group().skipped)
                m_text.AddByte(token.byte);
            break;
        case TokenKind::Word:
            HandleWord(token);
            break;
        case TokenKind::Symbol:
            HandleSymbol(token.byte);
            break;
        default:
            break;
        }
    }

    void OpenGroup() {
        m_fallbackLeft = 0;
        if (m_groups.size() >= MaxGroupDepth)
            Fail(RtfErrors::tr("groups nested deeper than %1 levels").arg(MaxGroupDepth));
        m_groups.push_back(m_groups.empty() ? GroupState{} : Group());
    }

    void CloseGroup() {
        m_fallbackLeft = 0;
        m_groups.pop_back();
        m_documentEnded = m_groups.empty();
        if (!m_documentEnded) {
            m_text.SetFormat(Group().format);
            UpdateCodePage();
        }
    }

    void AddText(QStringView text) {
        if (!Group().skipped)
            m_text.AddText(text);
    }

    void HandleWord(const Token &token) {
        const QByteArrayView word = token.word;
        if (Group().inFontTable && HandleFontTableWord(token))
            return;
        if (word == QByteArrayView("fonttbl"))
            Group().inFontTable = true;
        if (IsTextlessDestination(word))
            Group().skipped = true;
        else if (word == QByteArrayView("u"))
            HandleUnicode(token);
        else if (word == QByteArrayView("uc"))
            Group().unicodeSkip = static_cast<int>(std::clamp<qint64>(token.parameter, 0, 255));
        else if (const char16_t *text = SpecialCharacterText(word))
            AddText(QStringView(text));
        else if (ApplyFormatWord(token, Group().format))
            m_text.SetFormat(Group().format);
        else
            HandleCodePageWord(token);
    }

    void HandleUnicode(const Token &token) {
        if (!token.hasParameter)
            return;
        const qint64 code = token.parameter < 0 ? token.parameter + 65536 : token.parameter;
        if (!Group().skipped)
            m_text.AddUtf16Unit(code >= 0 && code <= 0xFFFF
                                    ? static_cast<char16_t>(code)
                                    : static_cast<char16_t>(QChar::ReplacementCharacter));
        m_fallbackLeft = Group().unicodeSkip;
    }

    // A font's entry names its character set (\fcharsetN) and may name its
    // code page (\cpgN), which then counts instead.
    bool HandleFontTableWord(const Token &token) {
        const QByteArrayView word = token.word;
        GroupState &group = Group();
        if (word == QByteArrayView("f") && token.hasParameter)
            group.declaredFont = token.parameter;
        else if (word == QByteArrayView("fcharset") && token.hasParameter) {
            if (const qint64 codePage = CharsetCodePage(token.parameter);
                codePage != 0 && !m_fontCodePagesGiven.contains(group.declaredFont))
                m_fontCodePages[group.declaredFont] = CodePageName(codePage);
        } else if (word == QByteArrayView("cpg") && token.hasParameter) {
            m_fontCodePages[group.declaredFont] = CodePageName(token.parameter);
            m_fontCodePagesGiven.insert(group.declaredFont);
        } else
            return false;
        return true;
    }

    void HandleCodePageWord(const Token &token) {
        const QByteArrayView word = token.word;
        if (word == QByteArrayView("f") && token.hasParameter)
            Group().font = token.parameter;
        else if (word == QByteArrayView("deff") && token.hasParameter)
            m_defaultFont = token.parameter;
        else if (Group().skipped)
            return;
        else if (word == QByteArrayView("ansicpg") && token.hasParameter)
            m_documentCodePage = CodePageName(token.parameter);
        else if (word == QByteArrayView("mac"))
            m_documentCodePage = CodePageName(10000);
        else if (word == QByteArrayView("pc"))
            m_documentCodePage = CodePageName(437);
        else if (word == QByteArrayView("pca"))
            m_documentCodePage = CodePageName(850);
        else
            return;
        UpdateCodePage();
    }

    // Bytes of the text are decoded in the code page of their font, else in
    // the document's.
    void UpdateCodePage() {
        const qint64 font = Group().font >= 0 ? Group().font : m_defaultFont;
        const auto fontCodePage = m_fontCodePages.find(font);
        m_text.SetCodePage(fontCodePage != m_fontCodePages.end() ? fontCodePage->second
                                                                 : m_documentCodePage);
    }

    void HandleSymbol(char symbol) {
        switch (symbol) {
        case '*': // an optional destination: text only for readers that know it
            Group().skipped = true;
            break;
        case '{':
        case '}':
        case '\\':
            AddText(QString(QLatin1Char(symbol)));
            break;
        case '~':
            AddText(u"\u00A0");
            break;
        case '-':
            AddText(u"\u00AD");
            break;
        case '_':
            AddText(u"\u2011");
            break;
        case '\t':
            AddText(u"\t");
            break;
        default: // index and formula marks carry no text
            break;
        }
    }

    RtfScanner m_scanner;
    PlainTextBuilder m_text;
    std::vector<GroupState> m_groups;
    std::map<qint64, QByteArray> m_fontCodePages;
    std::set<qint64> m_fontCodePagesGiven; // fonts with a \cpg of their own
    QByteArray m_documentCodePage = DefaultCodePage;
    qint64 m_defaultFont = -1;
    int m_fallbackLeft = 0;
    bool m_documentEnded = false;
};

} // namespace

bool LooksLikeRtf(QByteArrayView bytes) {
    return bytes.startsWith("{\\rtf");
}

RtfDocument ReadRtfDocument(QByteArrayView bytes) {
    if (!LooksLikeRtf(bytes))
        Fail(RtfErrors::tr("the text does not begin with {\\rtf"));
    return RtfReader(bytes).Read();
}

QString RtfToPlainText(QByteArrayView bytes) {
    return ReadRtfDocument(bytes).text;
}

} // namespace quillmar
