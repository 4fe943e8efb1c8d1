// SPDX-License-Identifier: GPL-3.0-or-later
// The document analysis reads the text, whatever its bytes: one structured
// document stored in every encoding the program reads, with every kind of
// line end and as RTF, converted by the built program with `--structure auto`,
// gives a page of the same structure (title, headings, paragraphs, list items,
// preformatted block) that holds every word of the document.
#include "support/htmlstructure.h"
#include "support/quillmarprocess.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar::testing;

namespace {

// A title, an underlined heading, a numbered section, a bulleted list with a
// continuation line, an indented code block after "::" and paragraphs with
// letters beyond ASCII (each of them in ISO-8859-1 too).
const QString Western = QStringLiteral("Field Notes from the Café\n"
                                       "=========================\n"
                                       "\n"
                                       "A short guide for the naïve visitor who likes crème "
                                       "brûlée.\n"
                                       "\n"
                                       "Ordering at the Counter\n"
                                       "-----------------------\n"
                                       "\n"
                                       "The señor behind the counter speaks slowly. Say what "
                                       "you want and\n"
                                       "wait for the smörgåsbord to arrive.\n"
                                       "\n"
                                       "2.1 Paying the Bill\n"
                                       "\n"
                                       "Bring coins of every kind:\n"
                                       "\n"
                                       "* small coins for the tip\n"
                                       "  and the façade of generosity\n"
                                       "* notes for the meal itself\n"
                                       "\n"
                                       "Count them like this::\n"
                                       "\n"
                                       "    for coin in coins:\n"
                                       "        total += coin\n"
                                       "    print(\"café\", total > 0)\n"
                                       "\n"
                                       "The end of the déjà vu.\n");

// What Outline() has to return for Western, in page order. The first heading counts twice, as
// title and as h1; the line underlined with dashes is h2 and "2.1" is h3. Lines of one paragraph
// or item are joined by a blank, and "::" shows one colon. The code block loses the four blanks
// its lines share, so "total += coin", typed with eight, keeps four.
const QStringList WesternOutline{
    QStringLiteral("title: Field Notes from the Café"),
    QStringLiteral("h1: Field Notes from the Café"),
    QStringLiteral("p: A short guide for the naïve visitor who likes crème brûlée."),
    QStringLiteral("h2: Ordering at the Counter"),
    QStringLiteral("p: The señor behind the counter speaks slowly. Say what you want and wait "
                   "for the smörgåsbord to arrive."),
    QStringLiteral("h3: 2.1 Paying the Bill"),
    QStringLiteral("p: Bring coins of every kind:"),
    QStringLiteral("ul"),
    QStringLiteral("li: small coins for the tip and the façade of generosity"),
    QStringLiteral("li: notes for the meal itself"),
    QStringLiteral("p: Count them like this:"),
    QStringLiteral("pre: for coin in coins:\n    total += coin\nprint(\"café\", total > 0)"),
    QStringLiteral("p: The end of the déjà vu."),
};

// The same kinds of block in Russian (each letter in KOI8-R and windows-1251).
const QString Russian = QStringLiteral("Заметки о старом городе\n"
                                       "=======================\n"
                                       "\n"
                                       "Короткий путеводитель для того, кто приехал впервые.\n"
                                       "\n"
                                       "Прогулка по набережной\n"
                                       "----------------------\n"
                                       "\n"
                                       "Начните утром, когда улицы ещё пусты. Идите вдоль реки и\n"
                                       "смотрите на мосты, которые помнят царей.\n"
                                       "\n"
                                       "2.1 Обед у реки\n"
                                       "\n"
                                       "Возьмите с собой:\n"
                                       "\n"
                                       "* немного денег на чай\n"
                                       "  и пирожки с капустой\n"
                                       "* тёплую куртку на вечер\n"
                                       "\n"
                                       "Посчитайте так::\n"
                                       "\n"
                                       "    итого = обед + чай\n"
                                       "    if итого > 100:\n"
                                       "        print(\"дорого\")\n"
                                       "\n"
                                       "Конец прогулки, до свидания.\n");

// The expected outline of Russian, block for block the kinds of WesternOutline. The code lines are
// typed with 4, 4 and 8 leading blanks and are expected with 0, 0 and 4. A change to the sample
// text has to be made here too.
const QStringList RussianOutline{
    QStringLiteral("title: Заметки о старом городе"),
    QStringLiteral("h1: Заметки о старом городе"),
    QStringLiteral("p: Короткий путеводитель для того, кто приехал впервые."),
    QStringLiteral("h2: Прогулка по набережной"),
    QStringLiteral("p: Начните утром, когда улицы ещё пусты. Идите вдоль реки и смотрите на "
                   "мосты, которые помнят царей."),
    QStringLiteral("h3: 2.1 Обед у реки"),
    QStringLiteral("p: Возьмите с собой:"),
    QStringLiteral("ul"),
    QStringLiteral("li: немного денег на чай и пирожки с капустой"),
    QStringLiteral("li: тёплую куртку на вечер"),
    QStringLiteral("p: Посчитайте так:"),
    QStringLiteral("pre: итого = обед + чай\nif итого > 100:\n    print(\"дорого\")"),
    QStringLiteral("p: Конец прогулки, до свидания."),
};

// The text in the named encoding; empty when the encoding cannot hold it.
QByteArray Encoded(const QString &text, const char *encoding) {
    // Without flags the encoder writes no byte-order mark, also for UTF-16, so the rows that need
    // one add it with WithMark().
    QStringEncoder encoder(encoding);
    // An encoding name that Qt does not know here gives the same empty result as a text that does
    // not fit; the test function stops such a row before it runs the program.
    if (!encoder.isValid())
        return {};
    // encode() returns a proxy that does its work when it is converted to QByteArray. The named
    // type forces that here, so hasError() below is asked after the encoding and not before.
    const QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? QByteArray() : bytes;
}

// The mark arrives as a string literal and is measured up to its first NUL. The UTF-8 and UTF-16
// marks hold none; a mark with a NUL byte would need a QByteArray made with its size.
QByteArray WithMark(const QByteArray &mark, const QByteArray &bytes) {
    return mark + bytes;
}

// Works on characters, so it has to come before Encoded(): in UTF-16 a line feed is two bytes. The
// text is taken by value and the caller's sample stays as it is. A line feed that is part of
// lineEnd is not replaced again: "a\nb" with CR LF gives "a\r\nb".
QString WithLineEnds(QString text, const QString &lineEnd) {
    return text.replace(u'\n', lineEnd);
}

// How an RTF writer stores the letters beyond ASCII.
enum class RtfLetters {
    // "é" is the byte E9 in windows-1252 and becomes \'e9; what it means depends on the code page
    // the document names.
    CodePageEscapes, // \'hh in the code page
    UnicodeEscapes,  // \uN with a "?" for readers that do not know it
};

// The text as a word processor stores it: each line a paragraph (\par),
// its leading blanks kept as typed. `header` opens the document and names
// the code page and fonts.
QByteArray Rtf(const QString &text, const QByteArray &header, const char *codePage,
               RtfLetters letters) {
    // The line end closes the header's last control word, so that a digit at the start of the text
    // cannot be read as part of \fs24. RTF readers do not take CR or LF as text.
    QByteArray rtf = header + "\r\n";
    // Used for code page escapes only. It is fed one letter at a time, so codePage has to be a
    // single-byte encoding that holds every letter of the text: one \' introduces exactly two hex
    // digits.
    QStringEncoder encoder(codePage);
    const QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty string, and the loop stops before that last one.
    // A text without a final line feed would lose its last line.
    for (qsizetype l = 0; l + 1 < lines.size(); ++l) { // the text ends with a line feed
        for (const QChar c : lines[l]) {
            // These three characters are RTF syntax. Written bare, a closing brace would end the
            // document's group early and a backslash would start a control word.
            if (c == u'\\' || c == u'{' || c == u'}')
                rtf += '\\' + QByteArray(1, char(c.unicode()));
            else if (c.unicode() < 0x80)
                rtf += char(c.unicode());
            else if (letters == RtfLetters::UnicodeEscapes)
                rtf += "\\u" + QByteArray::number(c.unicode()) + '?';
            else
                rtf += "\\'" + QByteArray(encoder.encode(QString(c))).toHex();
        }
        // The line end after \par is needed: "Bring" right behind it would make the unknown
        // control word \parBring, and a blank right behind it would be swallowed as the delimiter,
        // which would change the indentation of the code block.
        rtf += "\\par\r\n";
    }
    // Closes the group that the header opens with its first brace, so a header passed to Rtf() has
    // to leave exactly that one group open.
    return rtf + "}\r\n";
}

// The number after \ansicpg has to fit the codePage given to Rtf(), since the escapes carry bare
// bytes.
const QByteArray WesternRtfHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman "
                                    "Times New Roman;}}\\f0\\fs24";
// With 1251 named here, \'c7 stands for "З"; under 1252 the same escape would be "Ç".
const QByteArray RussianRtfHeader = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman "
                                    "Times New Roman;}}\\f0\\fs24";
// The code page given by the font's character set only (204: Cyrillic).
const QByteArray CyrillicFontRtfHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss"
                                         "\\fcharset204 Arial;}}\\f0\\fs24";

// Takes a full code point, so a character beyond U+FFFF becomes its surrogate pair instead of
// being cut to 16 bits.
QString CharacterOf(char32_t code) {
    return QString::fromUcs4(&code, 1);
}

// Decodes in one pass and does not look at its own output again, so "&amp;lt;" gives the text
// "&lt;" and not "<". Repeated replacing, one name after another, could decode such a text twice.
QString DecodedReferences(QString text) {
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|#x[0-9A-Fa-f]+|\\w+);"));
    QString decoded;
    // The end of the input already taken over. For "a &lt; b" the match spans 2 to 6: "a " is
    // copied, "<" is added, copied becomes 6 and the tail " b" follows after the loop.
    qsizetype copied = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        decoded += QStringView(text).sliced(copied, match.capturedStart() - copied);
        // The reference without its "&" and ";". "#xe9" drops two characters and is read as
        // hexadecimal, "#233" drops one and is read as decimal; both give "é".
        const QString name = match.captured(1);
        if (name == u"amp")
            decoded += u'&';
        else if (name == u"lt")
            decoded += u'<';
        else if (name == u"gt")
            decoded += u'>';
        else if (name == u"quot")
            decoded += u'"';
        else if (name.startsWith(u'#'))
            decoded += CharacterOf(name.startsWith(u"#x") ? name.mid(2).toUInt(nullptr, 16)
                                                          : name.mid(1).toUInt());
        else
            decoded += match.captured(0); // a name this check does not know stays as it is
        copied = match.capturedEnd();
    }
    // The rest after the last reference, or the whole text when there was none.
    return decoded + text.sliced(copied);
}

// The text a reader sees of a piece of markup.
QString TextOf(const QString &markup) {
    // Tags go first and references are decoded after. The other way round, an escaped "<" in the
    // document's own text could open a false tag and take words with it. Nothing is put in a tag's
    // place, so words of neighbouring blocks stay apart only through the white space between the
    // tags.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return DecodedReferences(QString(markup).remove(tag));
}

// The page's body, between <main> and its footer, line ends as LF.
QString BodyOf(const QString &page) {
    const qsizetype from = page.indexOf(QLatin1String("<main>"));
    const qsizetype to = page.indexOf(QLatin1String("<footer>"));
    // Covers a missing main tag as well as a missing footer, which makes "to" -1. The empty body
    // then leaves Outline() with the title alone, so the comparison fails and does not pass by
    // accident.
    if (from < 0 || to < from)
        return {};
    // 6 is the length of the opening main tag. CR is removed because the preformatted text is
    // compared with outlines that use LF alone.
    return page.sliced(from + 6, to - from - 6).remove(u'\r');
}

// The page's structure, one entry a block in the order of the page: its
// title, each heading, paragraph, list item and preformatted block with the
// text it shows (running text with its blanks collapsed, preformatted text as
// it stands), and the start of each list.
QStringList Outline(const QString &page) {
    QStringList outline;
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // Searched in the whole page, since the title stands outside the body. A page without one
    // gives an entry with no text after "title: ".
    outline.append(u"title: "_qs + TextOf(title.match(page).captured(1)));
    // The first alternative takes only the opening tag of a list, so the search goes on inside it
    // and finds the items; it fits a list tag without attributes only. The second takes a block up
    // to the first closing tag of the same name, and blocks nested in it get no entry. The \b
    // keeps "p" from matching "pre". Tables, quotes and definition lists are looked for so that
    // one made by mistake shows up as an extra entry.
    static const QRegularExpression block(
        QStringLiteral("<(ul|ol)>|<(h[1-6]|p|li|pre|table|blockquote|dl)\\b[^>]*>(.*?)</\\2>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString body = BodyOf(page);
    for (auto it = block.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Group 1 is filled for the start of a list only, and groups 2 and 3 are empty then. A
        // list with the item "small" gives "ul" and then "li: small"; its end gives nothing.
        if (!match.captured(1).isEmpty()) {
            outline.append(match.captured(1));
            continue;
        }
        const QString kind = match.captured(2);
        const QString text = TextOf(match.captured(3));
        outline.append(kind + u": "_qs + (kind == u"pre" ? text : text.simplified()));
    }
    return outline;
}

// A set, so neither order nor repetition counts, but case does. "2.1 Paying the Bill" gives 2, 1,
// Paying, the and Bill.
QSet<QString> WordsOf(const QString &text) {
    // Without the Unicode option \w matches ASCII only: "café" would give "caf" and the Russian
    // text hardly any words, so the check would pass without testing much.
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.insert(it.next().captured(0));
    return words;
}

// Every variable of the locale, so that only LANG names it.
const QStringList LocaleVariables{
    QStringLiteral("LC_ALL"),      QStringLiteral("LC_CTYPE"), QStringLiteral("LC_MESSAGES"),
    QStringLiteral("LC_NUMERIC"),  QStringLiteral("LC_TIME"),  QStringLiteral("LC_COLLATE"),
    QStringLiteral("LC_MONETARY"), QStringLiteral("LANGUAGE"),
};

} // namespace

// One test function run over a table of rows: each row holds the stored bytes, the way they reach
// the program and the page they should give. The rows share the temporary folder and the settings
// folder.
class TestAnalysisInputs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyInputGivesTheSameStructureAndEveryWord_data();
    void everyInputGivesTheSameStructureAndEveryWord();

private:
    // Removed with everything in it when the test object goes. Rows read from a file reuse the
    // names notes.txt and notes.rtf in it, so they must not run at the same time.
    QTemporaryDir m_dir;
    // The folder every run gets as --settings-dir, set once in initTestCase().
    QString m_settings;
};

// Qt Test calls this once before the first row; when a check in it fails, no row is run.
void TestAnalysisInputs::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_settings = m_dir.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(m_settings));
    // The file holds a section without a key, so it sets no value that could change the
    // conversion.
    WriteBytes(m_settings + QStringLiteral("/quillmar.ini"), "[Main]\n");
}

// Qt Test calls this to fill the table before the function of the same name without "_data". The
// values of a row have to follow the columns in order and in type.
void TestAnalysisInputs::everyInputGivesTheSameStructureAndEveryWord_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName"); // empty: read from standard input
    QTest::addColumn<QString>("locale");   // LANG, the only locale variable set
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("text"); // what the bytes hold
    QTest::addColumn<QStringList>("outline");

    const QString txt = QStringLiteral("notes.txt");
    const QString rtf = QStringLiteral("notes.rtf");
    const QString english = QStringLiteral("en_GB.UTF-8");
    const QString russian = QStringLiteral("ru_RU.UTF-8");
    const QString neutral = QStringLiteral("C.UTF-8");
    const QStringList none;
    // These texts go into the "text" column too. CR and LF are not part of any word, so the rows
    // expect the same words and the same outline as those with LF.
    const QString crlf = WithLineEnds(Western, QStringLiteral("\r\n"));
    const QString cr = WithLineEnds(Western, QStringLiteral("\r"));

    QTest::newRow("UTF-8") << Western.toUtf8() << txt << neutral << none << Western
                           << WesternOutline;
    QTest::newRow("UTF-8 with a byte-order mark")
        << WithMark("\xEF\xBB\xBF", Western.toUtf8()) << txt << neutral << none << Western
        << WesternOutline;
    QTest::newRow("UTF-16 LE with a byte-order mark")
        << WithMark("\xFF\xFE", Encoded(Western, "UTF-16LE")) << txt << neutral << none << Western
        << WesternOutline;
    QTest::newRow("UTF-16 BE with a byte-order mark")
        << WithMark("\xFE\xFF", Encoded(Western, "UTF-16BE")) << txt << neutral << none << Western
        << WesternOutline;
    // Every letter of Western is in ISO-8859-1, so the high byte of each UTF-16 unit is 00: "F" is
    // stored as 46 00.
    QTest::newRow("UTF-16 LE without a mark, told by its NUL bytes")
        << Encoded(Western, "UTF-16LE") << txt << neutral << none << Western << WesternOutline;
    QTest::newRow("windows-1252 under an English locale")
        << Encoded(Western, "windows-1252") << txt << english << none << Western << WesternOutline;
    // The letters have the same bytes in ISO-8859-1 and windows-1252, so this input equals that of
    // the row above and only the locale differs.
    QTest::newRow("ISO-8859-1 under the C locale, read as Western")
        << Encoded(Western, "ISO-8859-1") << txt << QStringLiteral("C") << none << Western
        << WesternOutline;
    // The option has to win over the locale: the byte E9 is "é" here but "й" in windows-1251.
    QTest::newRow("ISO-8859-1 named by --encoding under a Russian locale")
        << Encoded(Western, "ISO-8859-1") << txt << russian
        << QStringList{QStringLiteral("--encoding"), QStringLiteral("iso-8859-1")} << Western
        << WesternOutline;
    QTest::newRow("CR LF line ends")
        << crlf.toUtf8() << txt << neutral << none << crlf << WesternOutline;
    // Such a file holds no line feed at all; a reader that splits at LF alone would see one long
    // line.
    QTest::newRow("CR line ends") << cr.toUtf8() << txt << neutral << none << cr << WesternOutline;
    QTest::newRow("CR LF line ends in UTF-16 LE")
        << WithMark("\xFF\xFE", Encoded(crlf, "UTF-16LE")) << txt << neutral << none << crlf
        << WesternOutline;
    QTest::newRow("CR line ends in windows-1252")
        << Encoded(cr, "windows-1252") << txt << english << none << cr << WesternOutline;
    QTest::newRow("UTF-8 from standard input")
        << Western.toUtf8() << QString() << neutral << none << Western << WesternOutline;
    QTest::newRow("RTF, letters as code page escapes")
        << Rtf(Western, WesternRtfHeader, "windows-1252", RtfLetters::CodePageEscapes) << rtf
        << neutral << none << Western << WesternOutline;
    QTest::newRow("RTF, letters as Unicode escapes")
        << Rtf(Western, WesternRtfHeader, "windows-1252", RtfLetters::UnicodeEscapes) << rtf
        << neutral << none << Western << WesternOutline;
    // Standard input brings no file name and so no .rtf ending: the format can be told from the
    // bytes only.
    QTest::newRow("RTF from standard input")
        << Rtf(Western, WesternRtfHeader, "windows-1252", RtfLetters::CodePageEscapes) << QString()
        << neutral << none << Western << WesternOutline;

    QTest::newRow("Russian in UTF-8")
        << Russian.toUtf8() << txt << neutral << none << Russian << RussianOutline;
    // Cyrillic letters have 04 as their high byte, so NUL bytes come only from ASCII characters
    // such as blanks and line feeds.
    QTest::newRow("Russian in UTF-16 BE with a byte-order mark")
        << WithMark("\xFE\xFF", Encoded(Russian, "UTF-16BE")) << txt << neutral << none << Russian
        << RussianOutline;
    QTest::newRow("windows-1251 under a Russian locale")
        << Encoded(Russian, "windows-1251") << txt << russian << none << Russian << RussianOutline;
    // "З" is C7 in windows-1251 and FA in KOI8-R, and both bytes are letters in either encoding. A
    // wrong choice gives other Cyrillic letters and no decoding error, which the outline and the
    // words then show.
    QTest::newRow("windows-1251 under the C locale, told by the detector")
        << Encoded(Russian, "windows-1251") << txt << QStringLiteral("C") << none << Russian
        << RussianOutline;
    QTest::newRow("KOI8-R under the C locale, told by the detector")
        << Encoded(Russian, "KOI8-R") << txt << QStringLiteral("C") << none << Russian
        << RussianOutline;
    // The Russian locale's code page is windows-1251: KOI8-R has to be named.
    QTest::newRow("KOI8-R named by --encoding under a Russian locale")
        << Encoded(Russian, "KOI8-R") << txt << russian
        << QStringList{QStringLiteral("--encoding"), QStringLiteral("koi8-r")} << Russian
        << RussianOutline;
    QTest::newRow("Russian windows-1251 with CR LF line ends")
        << Encoded(WithLineEnds(Russian, QStringLiteral("\r\n")), "windows-1251") << txt << russian
        << none << WithLineEnds(Russian, QStringLiteral("\r\n")) << RussianOutline;
    QTest::newRow("Russian RTF, letters as escapes of \\ansicpg1251")
        << Rtf(Russian, RussianRtfHeader, "windows-1251", RtfLetters::CodePageEscapes) << rtf
        << neutral << none << Russian << RussianOutline;
    // The header says \ansicpg1252 while the escapes are windows-1251 bytes, so the font's
    // character set has to win, or "З" would come out as "Ç".
    QTest::newRow("Russian RTF, the code page of the font's \\fcharset204")
        << Rtf(Russian, CyrillicFontRtfHeader, "windows-1251", RtfLetters::CodePageEscapes) << rtf
        << neutral << none << Russian << RussianOutline;
    // WordPad ends the documents it saves with a NUL byte, which is no sign
    // of a program's bytes: no warning.
    QTest::newRow("Russian RTF from WordPad, ending in a NUL byte")
        << Rtf(Russian, CyrillicFontRtfHeader, "windows-1251", RtfLetters::CodePageEscapes) +
               QByteArray(1, '\0')
        << rtf << neutral << none << Russian << RussianOutline;
    QTest::newRow("Russian RTF, letters as Unicode escapes")
        << Rtf(Russian, RussianRtfHeader, "windows-1251", RtfLetters::UnicodeEscapes) << rtf
        << neutral << none << Russian << RussianOutline;
    // RTF names its own code page, which --encoding does not override.
    QTest::newRow("Russian RTF with another code page named by --encoding")
        << Rtf(Russian, RussianRtfHeader, "windows-1251", RtfLetters::CodePageEscapes) << rtf
        << russian << QStringList{QStringLiteral("--encoding"), QStringLiteral("koi8-r")} << Russian
        << RussianOutline;
}

void TestAnalysisInputs::everyInputGivesTheSameStructureAndEveryWord() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(QString, locale);
    QFETCH(QStringList, options);
    QFETCH(QString, text);
    QFETCH(QStringList, outline);
    // Encoded() reports failure as empty bytes. Stopping here keeps a gap in Qt's encodings from
    // looking like a fault of the conversion.
    QVERIFY2(!bytes.isEmpty(), "the encoding holds the text");

    ProcessSetup setup;
    // LC_ALL and LC_CTYPE outrank LANG, so one inherited from the tester's shell would override
    // the row's locale.
    setup.unsetEnvironment = LocaleVariables;
    setup.setEnvironment = {u"LANG="_qs + locale};
    // "-" as the input names standard input; a row with a file name replaces it by the path of the
    // file written for it.
    QString input = QStringLiteral("-");
    if (fileName.isEmpty()) {
        setup.input = bytes;
    } else {
        input = m_dir.filePath(fileName);
        WriteBytes(input, bytes);
    }
    // "-o -" sends the page to standard output, where it is picked up as r.out. The row's options
    // come before the input.
    const ProcessResult r = RunQuillmar(
        QStringList{QStringLiteral("--convert"), QStringLiteral("--quiet"),
                    QStringLiteral("--settings-dir"), m_settings, QStringLiteral("--structure"),
                    QStringLiteral("auto"), QStringLiteral("-o"), QStringLiteral("-")} +
            options + QStringList{input},
        setup);
    // Compared before the exit code, so that a failing run shows its message. A warning fails the
    // row as well, even when the page is right; the row ending in a NUL byte relies on this.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QString page = r.out;
    // Checked before Outline(), whose patterns pair tags by name and could misread markup that is
    // not well formed.
    QVERIFY2(HtmlStructureCheck::Problems(page).isEmpty(),
             qPrintable(HtmlStructureCheck::Problems(page).join(u'\n')));

    QCOMPARE(Outline(page), outline);
    // The outline sees only the blocks it looks for; this takes the text of the whole body.
    const QSet<QString> shown = WordsOf(TextOf(BodyOf(page)));
    // Goes one way: each word of the source must be shown, while extra words on the page pass
    // here. Underlines, bullets and colons are not words, so the page may drop them.
    for (const QString &word : WordsOf(text))
        QVERIFY2(shown.contains(word), qPrintable(word));
}

// Runs the test with a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAnalysisInputs)
#include "test_analysis_inputs.moc"
