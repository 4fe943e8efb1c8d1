// SPDX-License-Identifier: GPL-3.0-or-later
// Documents in every supported form converted by the quillmar executable with
// --convert: UTF-8, DOS and windows-1251 text and rich text give the same page,
// malformed rich text fails alone, leaving an older page untouched, a stray
// byte in UTF-8 is read and reported, and an old library page in an 8-bit
// code page keeps its rows readable.
#include "support/quillmarprocess.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar::testing;

namespace {

const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Title, an empty line, then two paragraphs of two lines each.
const QStringList StoryLines = {
    QStringLiteral("\u041A\u043E\u0440\u043E\u0442\u043A\u0438\u0439 \u0440\u0430\u0441\u0441"
                   "\u043A\u0430\u0437"),
    QString(),
    QStringLiteral("\u0412\u0441\u0451 \u043D\u0430\u0447\u0430\u043B\u043E\u0441\u044C \u0432 "
                   "\u043F\u043E\u043D\u0435\u0434\u0435\u043B\u044C\u043D\u0438\u043A. \u041D"
                   "\u0438\u043A\u0442\u043E"),
    QStringLiteral("\u043D\u0435 \u0437\u0430\u043C\u0435\u0442\u0438\u043B."),
    QStringLiteral("\u041F\u043E\u0442\u043E\u043C \u043F\u043E\u0448\u0451\u043B \u0434\u043E"
                   "\u0436\u0434\u044C,"),
    QStringLiteral("\u0438 \u043F\u043E\u0434\u0443\u043B \u0432\u0435\u0442\u0435\u0440.")};

QString StoryText() {
    return StoryLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The page body the default options make of the story's lines: the first line
// is the title heading, a line that starts in lower case continues a paragraph.
QStringList StoryBody(const QStringList &lines) {
    return {QStringLiteral("<H1>") + lines[0] + QStringLiteral("</H1><p>"), lines[2],
            lines[3] + QStringLiteral("<p>"), lines[4], lines[5] + QStringLiteral("<p>")};
}

QByteArray Encode(const char *codec, const QString &text) {
    QStringEncoder encoder(codec);
    return encoder.encode(text);
}

QStringList HtmlLines(const QByteArray &bytes) {
    QStringList lines =
        QString::fromUtf8(bytes.mid(bytes.startsWith(Bom) ? 3 : 0)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines between the frame's font element and the signature.
QStringList BodyLines(const QByteArray &bytes) {
    const QStringList lines = HtmlLines(bytes);
    qsizetype start = 0;
    while (start < lines.size() && !lines[start].startsWith(QStringLiteral("<tr><td valign=top>")))
        ++start;
    qsizetype end = start + 1;
    while (end < lines.size() &&
           !lines[end].startsWith(QStringLiteral("</p><br><div align=right>")))
        ++end;
    return lines.mid(start + 1, end - start - 1);
}

QByteArray Fixture(const char *name) {
    return ReadBytes(QStringLiteral(QUILLMAR_TEST_DATA "/loading/") + QLatin1String(name));
}

} // namespace

class TestLoadingCommandLine : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    QStringList Convert(const QStringList &files) const {
        return QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                           Path(QStringLiteral("settings"))} +
               files;
    }

private slots:
    void initTestCase();
    void everyFormGivesTheSamePage_data();
    void everyFormGivesTheSamePage();
    void legacyCodePageFollowsTheLocale_data();
    void legacyCodePageFollowsTheLocale();
    void malformedRtfConvertsAsPlainText_data();
    void malformedRtfConvertsAsPlainText();
    void strayByteIsWarnedAndKept();
    void libraryPageKeepsItsOldRows_data();
    void libraryPageKeepsItsOldRows();
};

void TestLoadingCommandLine::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("settings")));
}

void TestLoadingCommandLine::everyFormGivesTheSamePage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << "utf8.txt" << StoryText().toUtf8();
    QTest::newRow("UTF-8 fixture") << "fixture.txt" << Fixture("story-utf8.txt");
    QTest::newRow("code page 866") << "dos.txt" << Encode("IBM866", StoryText());
    QTest::newRow("RTF from WordPad") << "wordpad.rtf" << Fixture("story-wordpad-1251.rtf");
    QTest::newRow("RTF from Word") << "word.rtf" << Fixture("story-word-unicode.rtf");
}

void TestLoadingCommandLine::everyFormGivesTheSamePage() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    WriteBytes(Path(name), bytes);
    const ProcessResult r = RunQuillmar(Convert({Path(name)}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QByteArray html = ReadBytes(Path(QFileInfo(name).completeBaseName() + ".html"));
    QCOMPARE(HtmlLines(html).value(0),
             QStringLiteral("<html><head><title>") + StoryLines[0] + QStringLiteral("</title>"));
    QCOMPARE(BodyLines(html), StoryBody(StoryLines));
}

void TestLoadingCommandLine::legacyCodePageFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("readAs");
    QTest::newRow("Russian locale") << "ru_RU.UTF-8"
                                    << "windows-1251";
    // English names no code page: the text itself, plainly Cyrillic, decides.
    QTest::newRow("English locale") << "en_US.UTF-8"
                                    << "windows-1251";
    QTest::newRow("C locale") << "C.UTF-8"
                              << "windows-1251";
    // A Western language names its code page, which is kept.
    QTest::newRow("German locale") << "de_DE.UTF-8"
                                   << "windows-1252";
}

// Text in windows-1251 is neither UTF-8 nor DOS text: the system locale
// decides, or the text where the locale names no code page.
void TestLoadingCommandLine::legacyCodePageFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, readAs);
    const QString name = QStringLiteral("legacy-") + locale + QStringLiteral(".txt");
    const QByteArray bytes = Encode("windows-1251", StoryText());
    WriteBytes(Path(name), bytes);
    const ProcessResult r =
        RunQuillmar(Convert({Path(name)}), false, QString(), {QStringLiteral("LC_ALL=") + locale});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QStringDecoder decoder(readAs.toLatin1().constData());
    const QStringList expectedLines = QString(decoder.decode(bytes)).split(QStringLiteral("\r\n"));
    QCOMPARE(BodyLines(ReadBytes(Path(QFileInfo(name).completeBaseName() + ".html"))),
             StoryBody(expectedLines));
}

// Rich text that does not read is converted as the plain text it is, the
// markup included, instead of failing.
void TestLoadingCommandLine::malformedRtfConvertsAsPlainText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("shown"); // a stretch of the page's text
    QTest::newRow("unclosed group")
        << QByteArray("{\\rtf1\\ansi {\\b Title\\par Text") << QByteArray("{\\b Title\\par Text");
    QTest::newRow("unbalanced braces")
        << QByteArray("{\\rtf1\\ansi Title}\\par Text}") << QByteArray("Title}\\par Text}");
    QTest::newRow("binary past the end")
        << QByteArray("{\\rtf1\\ansi Title\\bin500 x}") << QByteArray("Title\\bin500 x}");
}

void TestLoadingCommandLine::malformedRtfConvertsAsPlainText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, shown);
    const QString folder = Path(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QVERIFY(QDir().mkpath(folder));
    const QString bad = folder + QStringLiteral("/bad.rtf");
    const QString good = folder + QStringLiteral("/good.txt");
    WriteBytes(bad, bytes);
    WriteBytes(good, StoryText().toUtf8());

    const ProcessResult r = RunQuillmar(Convert({bad, good}));
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QByteArray page = ReadBytes(folder + QStringLiteral("/bad.html"));
    QVERIFY2(page.contains(shown), page.constData());
    QVERIFY(page.endsWith("</html>\r\n"));
    QCOMPARE(BodyLines(ReadBytes(folder + QStringLiteral("/good.html"))), StoryBody(StoryLines));
}

// A UTF-8 story with one Latin-1 byte: the page has the text, stderr one line.
void TestLoadingCommandLine::strayByteIsWarnedAndKept() {
    QStringList lines = StoryLines;
    lines[3].insert(lines[3].size() - 1, QStringLiteral(" caf\u00E9"));
    const QString path = Path(QStringLiteral("stray.txt"));
    WriteBytes(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
                         .toUtf8()
                         .replace("caf\xC3\xA9", "caf\xE9"));
    const ProcessResult r =
        RunQuillmar(Convert({path}), false, QString(), {QStringLiteral("LC_ALL=en_US.UTF-8")});
    QCOMPARE(r.err, QStringLiteral("quillmar: ") + path +
                        QStringLiteral(":4: byte 0xE9 is not UTF-8, read as \"\u00E9\"\n"));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, path + QStringLiteral(" -> ") + Path(QStringLiteral("stray.html")) + u'\n');
    QCOMPARE(BodyLines(ReadBytes(Path(QStringLiteral("stray.html")))), StoryBody(lines));
}

void TestLoadingCommandLine::libraryPageKeepsItsOldRows_data() {
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QByteArray>("stray"); // a byte put into the page's last line, or none
    QTest::addColumn<QString>("strayText");
    QTest::newRow("windows-1251 page") << "windows-1251" << QByteArray() << QString();
    QTest::newRow("code page 866 page") << "IBM866" << QByteArray() << QString();
    QTest::newRow("UTF-8 page with a stray byte")
        << "UTF-8" << QByteArray("\xE9") << QStringLiteral("\u0439");
}

// A page kept by an older program in an 8-bit code page, or hand-edited, is
// read like a document when a row is added, and written back in UTF-8 with a
// byte-order mark. Russian locale: the legacy code page is windows-1251.
void TestLoadingCommandLine::libraryPageKeepsItsOldRows() {
    QFETCH(QString, codec);
    QFETCH(QByteArray, stray);
    QFETCH(QString, strayText);
    const QString folder = Path(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/settings")));
    QStringList oldRows;
    for (int i = 0; i < 2; ++i)
        oldRows +=
            {QStringLiteral("<tr><td><a href=\"file:///old/%1.html\">%1.html</a></td>").arg(i),
             QStringLiteral("<td>2 kb</td>"),
             QStringLiteral("<td>") + StoryLines[0] + QStringLiteral("</td>"),
             QStringLiteral("<td><div align=\"justify\">") + StoryLines[2] + u' ' + StoryLines[3] +
                 u' ' + StoryLines[4] + QStringLiteral("</td></tr>")};
    const QStringList head{QStringLiteral("<html><body><table>")};
    const QStringList tail{QStringLiteral("<!--Here!-->"),
                           QStringLiteral("</table></body></html>")};
    QByteArray oldPage =
        Encode(codec.toLatin1().constData(),
               (head + oldRows + tail).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    oldPage.insert(oldPage.indexOf("</table>"), stray); // on the line after the marker
    WriteBytes(folder + QStringLiteral("/settings/library.html"), oldPage);
    const QString document = folder + QStringLiteral("/new.txt");
    WriteBytes(document, StoryText().toUtf8());

    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                     folder + QStringLiteral("/settings"), document},
                    false, QString(), {QStringLiteral("LC_ALL=ru_RU.UTF-8")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QByteArray page = ReadBytes(folder + QStringLiteral("/settings/library.html"));
    QVERIFY(page.startsWith(Bom));
    QVERIFY(page.endsWith("\r\n"));
    const QStringList lines = HtmlLines(page);
    QCOMPARE(lines.mid(0, 1 + oldRows.size()), head + oldRows);
    // The new row's sample holds the document's line breaks.
    QCOMPARE(lines.mid(lines.size() - 2), QStringList({tail[0], strayText + tail[1]}));
    QVERIFY2(lines.value(1 + oldRows.size()).contains(QStringLiteral("new.html")),
             qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.value(1 + oldRows.size() + 2),
             QStringLiteral("<td>") + StoryLines[0] + QStringLiteral("</td>"));
}

QTEST_GUILESS_MAIN(TestLoadingCommandLine)
#include "test_loadingcommandline.moc"
