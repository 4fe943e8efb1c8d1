// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/activemarkup.h"

#include "engine/unitsearch.h"

#include <algorithm>
#include <array>

namespace quillmar {

namespace {

using Latin1 = QLatin1StringView;

constexpr char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

bool EqualsAscii(QStringView text, Latin1 lower) {
    if (text.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (AsciiLower(text[i].unicode()) != char16_t(lower[i].unicode()))
            return false;
    }
    return true;
}

bool StartsWithAscii(QStringView text, Latin1 lower) {
    return text.size() >= lower.size() && EqualsAscii(text.first(lower.size()), lower);
}

bool EndsWithAscii(QStringView text, Latin1 lower) {
    return text.size() >= lower.size() && EqualsAscii(text.last(lower.size()), lower);
}

template <std::size_t N> bool IsOneOf(QStringView name, const std::array<Latin1, N> &names) {
    return std::any_of(names.begin(), names.end(),
                       [name](Latin1 candidate) { return EqualsAscii(name, candidate); });
}

const std::array<Latin1, 19> ActiveElements = {
    Latin1("script"),   Latin1("iframe"),      Latin1("frame"),    Latin1("frameset"),
    Latin1("object"),   Latin1("embed"),       Latin1("applet"),   Latin1("base"),
    Latin1("meta"),     Latin1("portal"),      Latin1("style"),    Latin1("textarea"),
    Latin1("title"),    Latin1("xmp"),         Latin1("noembed"),  Latin1("noframes"),
    Latin1("noscript"), Latin1("fencedframe"), Latin1("plaintext")};

// Present at all, whatever the value: they send the reader's input elsewhere,
// hold a document or change how the page is handled.
const std::array<Latin1, 4> ActiveAttributes = {Latin1("action"), Latin1("formaction"),
                                                Latin1("srcdoc"), Latin1("http-equiv")};

// Attributes a browser reads as one address (to, from and by are the values
// of an SVG animation, which may set an href).
const std::array<Latin1, 21> UrlAttributes = {
    Latin1("href"),     Latin1("src"),        Latin1("data"),       Latin1("codebase"),
    Latin1("classid"),  Latin1("code"),       Latin1("background"), Latin1("lowsrc"),
    Latin1("dynsrc"),   Latin1("poster"),     Latin1("cite"),       Latin1("longdesc"),
    Latin1("usemap"),   Latin1("profile"),    Latin1("manifest"),   Latin1("icon"),
    Latin1("xml:base"), Latin1("formaction"), Latin1("to"),         Latin1("from"),
    Latin1("by")};

// Attributes that hold a list of addresses.
const std::array<Latin1, 5> UrlListAttributes = {
    Latin1("srcset"), Latin1("imagesrcset"), Latin1("values"), Latin1("ping"), Latin1("archive")};

const std::array<Latin1, 5> ActiveSchemes = {Latin1("javascript"), Latin1("vbscript"),
                                             Latin1("data"), Latin1("livescript"), Latin1("mocha")};

// What a style may hold that runs script in some browser.
const std::array<Latin1, 5> ActiveStyleParts = {Latin1("expression("), Latin1("javascript:"),
                                                Latin1("vbscript:"), Latin1("-moz-binding"),
                                                Latin1("behavior:")};

struct NamedReference {
    Latin1 name; // without & and ;
    Latin1 text;
};

// Every named character reference that stands for ASCII characters.
const std::array<NamedReference, 46> AsciiReferences = {{
    {Latin1("AMP"), Latin1("&")},      {Latin1("DiacriticalGrave"), Latin1("`")},
    {Latin1("GT"), Latin1(">")},       {Latin1("Hat"), Latin1("^")},
    {Latin1("LT"), Latin1("<")},       {Latin1("NewLine"), Latin1("\n")},
    {Latin1("QUOT"), Latin1("\"")},    {Latin1("Tab"), Latin1("\t")},
    {Latin1("UnderBar"), Latin1("_")}, {Latin1("VerticalLine"), Latin1("|")},
    {Latin1("amp"), Latin1("&")},      {Latin1("apos"), Latin1("'")},
    {Latin1("ast"), Latin1("*")},      {Latin1("bsol"), Latin1("\\")},
    {Latin1("colon"), Latin1(":")},    {Latin1("comma"), Latin1(",")},
    {Latin1("commat"), Latin1("@")},   {Latin1("dollar"), Latin1("$")},
    {Latin1("equals"), Latin1("=")},   {Latin1("excl"), Latin1("!")},
    {Latin1("fjlig"), Latin1("fj")},   {Latin1("grave"), Latin1("`")},
    {Latin1("gt"), Latin1(">")},       {Latin1("lbrace"), Latin1("{")},
    {Latin1("lbrack"), Latin1("[")},   {Latin1("lcub"), Latin1("{")},
    {Latin1("lowbar"), Latin1("_")},   {Latin1("lpar"), Latin1("(")},
    {Latin1("lsqb"), Latin1("[")},     {Latin1("lt"), Latin1("<")},
    {Latin1("midast"), Latin1("*")},   {Latin1("num"), Latin1("#")},
    {Latin1("percnt"), Latin1("%")},   {Latin1("period"), Latin1(".")},
    {Latin1("plus"), Latin1("+")},     {Latin1("quest"), Latin1("?")},
    {Latin1("quot"), Latin1("\"")},    {Latin1("rbrace"), Latin1("}")},
    {Latin1("rbrack"), Latin1("]")},   {Latin1("rcub"), Latin1("}")},
    {Latin1("rpar"), Latin1(")")},     {Latin1("rsqb"), Latin1("]")},
    {Latin1("semi"), Latin1(";")},     {Latin1("sol"), Latin1("/")},
    {Latin1("verbar"), Latin1("|")},   {Latin1("vert"), Latin1("|")},
}};

bool IsAsciiAlphanumeric(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int DigitValue(char16_t c, bool hex) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (hex && AsciiLower(c) >= u'a' && AsciiLower(c) <= u'f')
        return AsciiLower(c) - u'a' + 10;
    return -1;
}

// A numeric reference at `at` (its "&#"): appends what it stands for and
// returns the index after it, or `at` when no digit follows.
qsizetype AppendNumericReference(QStringView value, qsizetype at, QString &out) {
    qsizetype i = at + 2;
    const bool hex = i < value.size() && AsciiLower(value[i].unicode()) == u'x';
    if (hex)
        ++i;
    const qsizetype digits = i;
    char32_t code = 0;
    for (; i < value.size() && DigitValue(value[i].unicode(), hex) >= 0; ++i)
        code = std::min<char32_t>(code * (hex ? 16 : 10) + DigitValue(value[i].unicode(), hex),
                                  0x110000);
    if (i == digits)
        return at;
    if (i < value.size() && value[i] == u';')
        ++i;
    // What a browser makes of a null, a surrogate or too large a number, and
    // of the C1 range (none of them ASCII): a character that is no ASCII.
    const bool replaced = code == 0 || code >= 0x110000 || (code >= 0xD800 && code <= 0xDFFF) ||
                          (code >= 0x80 && code <= 0x9F);
    out.append(QChar::fromUcs4(replaced ? 0xFFFD : code));
    return i;
}

// A named reference at `at` (its "&") with its ";": appends what it stands for
// and returns the index after it, or `at` when it stands for no ASCII text.
qsizetype AppendNamedReference(QStringView value, qsizetype at, QString &out) {
    qsizetype end = at + 1;
    while (end < value.size() && end - at <= 16 && IsAsciiAlphanumeric(value[end].unicode()))
        ++end;
    if (end >= value.size() || value[end] != u';')
        return at;
    const QStringView name = value.sliced(at + 1, end - at - 1);
    for (const NamedReference &reference : AsciiReferences) {
        if (name == reference.name) {
            out.append(reference.text);
            return end + 1;
        }
    }
    return at;
}

bool IsListSeparator(QChar c) {
    return c == u',' || c == u';' || c.unicode() <= u' ';
}

// Each item is read from its first character that is no separator, so that a
// run of blanks is not read again from each of its characters.
bool HasActiveItem(QStringView addresses) {
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const bool itemStart =
            (i == 0 || IsListSeparator(addresses[i - 1])) && !IsListSeparator(addresses[i]);
        if (itemStart && HasActiveScheme(addresses, i))
            return true;
    }
    return false;
}

// Lower-case, without blanks, backslashes and comments: how the parts looked
// for read however they are spaced or escaped.
QString NormalizedStyle(QStringView style) {
    QString out;
    out.reserve(style.size());
    for (qsizetype i = 0; i < style.size(); ++i) {
        const char16_t c = style[i].unicode();
        if (c == u'/' && i + 1 < style.size() && style[i + 1] == u'*') {
            const qsizetype close = style.indexOf(u"*/", i + 2);
            if (close < 0)
                break;
            i = close + 1;
        } else if (c > u' ' && c != u'\\') {
            out.append(QChar(AsciiLower(c)));
        }
    }
    return out;
}

bool IsActiveStyle(QStringView value) {
    const QString style = NormalizedStyle(DecodeCharacterReferences(value));
    return std::any_of(ActiveStyleParts.begin(), ActiveStyleParts.end(),
                       [&style](Latin1 part) { return style.contains(part); });
}

// An SVG animation (animate, set) that sets an event handler.
bool IsHandlerAnimation(QStringView value) {
    const QString target = DecodeCharacterReferences(value);
    qsizetype i = 0;
    while (i < target.size() && target[i].unicode() <= u' ')
        ++i;
    return StartsWithAscii(QStringView(target).sliced(i), Latin1("on"));
}

// `check` on the value as a browser reads it; most values hold no reference
// and are read as they stand, without a copy.
template <typename Check> bool OnDecoded(QStringView value, Check check) {
    if (IndexOfUnit(value, u'&') < 0)
        return check(value);
    const QString decoded = DecodeCharacterReferences(value);
    return check(QStringView(decoded));
}

bool IsUrlAttribute(QStringView name) {
    return IsOneOf(name, UrlAttributes) || EndsWithAscii(name, Latin1(":href"));
}

} // namespace

bool IsActiveElement(QStringView name) {
    return IsOneOf(name, ActiveElements);
}

bool IsActiveAttribute(QStringView name, QStringView value) {
    if (StartsWithAscii(name, Latin1("on")) || IsOneOf(name, ActiveAttributes))
        return true;
    if (EqualsAscii(name, Latin1("style")))
        return IsActiveStyle(value);
    if (EqualsAscii(name, Latin1("attributename")))
        return IsHandlerAnimation(value);
    if (IsUrlAttribute(name))
        return OnDecoded(value, [](QStringView address) { return HasActiveScheme(address); });
    if (IsOneOf(name, UrlListAttributes))
        return OnDecoded(value, HasActiveItem);
    return false;
}

QString DecodeCharacterReferences(QStringView value) {
    qsizetype amp = IndexOfUnit(value, u'&');
    if (amp < 0)
        return value.toString();
    QString out;
    out.reserve(value.size());
    qsizetype copied = 0;
    for (; amp >= 0; amp = IndexOfUnit(value, u'&', copied)) {
        out.append(value.sliced(copied, amp - copied));
        const bool numeric = amp + 1 < value.size() && value[amp + 1] == u'#';
        const qsizetype next = numeric ? AppendNumericReference(value, amp, out)
                                       : AppendNamedReference(value, amp, out);
        if (next == amp) {
            out.append(u'&');
            copied = amp + 1;
        } else {
            copied = next;
        }
    }
    out.append(value.sliced(copied));
    return out;
}

bool HasActiveScheme(QStringView address, qsizetype from) {
    qsizetype i = from;
    while (i < address.size() && address[i].unicode() <= u' ')
        ++i;
    // The longest scheme asked about, and room for what a browser skips in it.
    constexpr qsizetype LongestScheme = 10;
    char16_t scheme[LongestScheme];
    qsizetype length = 0;
    for (; i < address.size(); ++i) {
        const char16_t c = address[i].unicode();
        if (c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c == u':')
            break;
        if (!IsAsciiAlphanumeric(c) || length == LongestScheme)
            return false;
        scheme[length++] = AsciiLower(c);
    }
    if (i == address.size())
        return false;
    const QStringView found(scheme, length);
    return std::any_of(ActiveSchemes.begin(), ActiveSchemes.end(),
                       [found](Latin1 active) { return found == active; });
}

} // namespace quillmar
