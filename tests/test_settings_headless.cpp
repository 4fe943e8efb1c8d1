// SPDX-License-Identifier: GPL-3.0-or-later
// The headless batch with a settings folder of its own: the stored options
// shape the document, side files and the library page are created, a row is
// added per written document, and the settings file is never written.
#include "quillmarversion.h"
#include "support/quillmarprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar::testing;

namespace {

const QString CasesFolder = QStringLiteral(QUILLMAR_TEST_DATA "/settings/headless/");
const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The lines of a written page, each of which must end in CR LF.
QStringList CrLfLines(QByteArray bytes) {
    if (bytes.startsWith(Bom))
        bytes.remove(0, 3);
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The kept document names the running version where it says @VERSION@.
QStringList ExpectedLines(const QString &path) {
    return CrLfLines(ReadBytes(path).replace("@VERSION@", QUILLMAR_VERSION));
}

void CopyFolder(const QString &from, const QString &to) {
    QDirIterator files(from, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = QFileInfo(path).fileName();
        if (name != QLatin1String("expected.html"))
            QVERIFY(QFile::copy(path, to + u'/' + name));
    }
}

// The rows of a library page: the lines that open one.
QStringList RowLines(const QString &page) {
    QStringList rows;
    for (const QString &line : CrLfLines(ReadBytes(page))) {
        if (line.startsWith(QStringLiteral("<tr><td><a href=")))
            rows.append(line);
    }
    return rows;
}

} // namespace

class TestSettingsHeadless : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_settings; // the settings folder of the current test
    QString m_documents;

    QString Settings(const QString &name) const { return m_settings + u'/' + name; }
    QString Document(const QString &name) const { return m_documents + u'/' + name; }
    ProcessResult Convert(const QStringList &rest) const {
        return RunQuillmar(
            QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"), m_settings} +
            rest);
    }

private slots:
    void init();
    void storedOptionsShapeTheDocument_data();
    void storedOptionsShapeTheDocument();
    void valuesThatCannotBeUsedAreReportedAndTheRunGoesOn();
    void libraryPageIsCreatedOnceAndGetsARowPerDocument();
    void libraryOffOrStandardOutputAddsNoRow();
    void editedPageWithoutExactMarkerStaysByteForByte();
};

void TestSettingsHeadless::init() {
    QVERIFY(m_dir.isValid());
    const QString tag = QString::fromLatin1(QTest::currentTestFunction()) +
                        QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_');
    m_settings = m_dir.path() + QStringLiteral("/settings-") + tag;
    m_documents = m_dir.path() + QStringLiteral("/my documents-") + tag;
    QVERIFY(QDir().mkpath(m_settings));
    QVERIFY(QDir().mkpath(m_documents));
}

void TestSettingsHeadless::storedOptionsShapeTheDocument_data() {
    QTest::addColumn<QString>("name");
    // No settings file: every option at its default, the side files created.
    QTest::newRow("defaults") << QStringLiteral("defaults");
    // Colours, alignment, width, font size and face, no signature, no title.
    QTest::newRow("page look") << QStringLiteral("page-look");
    // "<br>" marks, the empty-line rule and blanks kept without compression.
    QTest::newRow("line breaks") << QStringLiteral("line-breaks");
    // Search and replace on with the folder's own change.ini.
    QTest::newRow("own replace pairs") << QStringLiteral("own-replace-pairs");
    // A linked style sheet named by a quoted value instead of the embedded one.
    QTest::newRow("external style") << QStringLiteral("external-style");
    // The folder's own default.css embedded.
    QTest::newRow("own style") << QStringLiteral("own-style");
}

void TestSettingsHeadless::storedOptionsShapeTheDocument() {
    QFETCH(QString, name);
    CopyFolder(CasesFolder + name, m_settings);
    const QByteArray settingsBefore = ReadBytes(Settings(QStringLiteral("quillmar.ini")));
    const bool hadSettings = QFile::exists(Settings(QStringLiteral("quillmar.ini")));
    QVERIFY(QFile::copy(CasesFolder + QStringLiteral("input.txt"),
                        Document(QStringLiteral("input.txt"))));

    const ProcessResult r = Convert({Document(QStringLiteral("input.txt"))});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);

    const QByteArray page = ReadBytes(Document(QStringLiteral("input.html")));
    QVERIFY(page.startsWith(Bom));
    QVERIFY(page.endsWith("\r\n"));
    QCOMPARE(page.count('\n'), page.count("\r\n"));
    QCOMPARE(CrLfLines(page), ExpectedLines(CasesFolder + name + QStringLiteral("/expected.html")));

    // The batch reads the settings but never writes them.
    QCOMPARE(QFile::exists(Settings(QStringLiteral("quillmar.ini"))), hadSettings);
    QCOMPARE(ReadBytes(Settings(QStringLiteral("quillmar.ini"))), settingsBefore);
    for (const char *side : {"default.css", "change.ini", "library.html"})
        QVERIFY2(QFile::exists(Settings(QString::fromLatin1(side))), side);
}

void TestSettingsHeadless::valuesThatCannotBeUsedAreReportedAndTheRunGoesOn() {
    CopyFolder(CasesFolder + QStringLiteral("awkward-values"), m_settings);
    QVERIFY(QFile::copy(CasesFolder + QStringLiteral("input.txt"),
                        Document(QStringLiteral("input.txt"))));

    const ProcessResult r = Convert({QStringLiteral("-q"), Document(QStringLiteral("input.txt"))});
    QCOMPARE(r.exitCode, 0);
    const QString ini = Settings(QStringLiteral("quillmar.ini"));
    QStringList reported = r.err.split(u'\n', Qt::SkipEmptyParts);
    // A selector index naming no item is an ordinary value and loads quietly;
    // a colour that is no number and a size beyond any spin box are damage.
    QCOMPARE(reported.size(), 2);
    const QStringList keys{QStringLiteral("[Main] BackColor:"), QStringLiteral("[Main] FontSize:")};
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QVERIFY2(reported[i].startsWith(QStringLiteral("quillmar: ") + ini + u' ' + keys[i]),
                 qPrintable(reported[i]));
    }
    QCOMPARE(CrLfLines(ReadBytes(Document(QStringLiteral("input.html")))),
             ExpectedLines(CasesFolder + QStringLiteral("awkward-values/expected.html")));
}

void TestSettingsHeadless::libraryPageIsCreatedOnceAndGetsARowPerDocument() {
    const QList<QPair<QString, QByteArray>> documents{
        {QStringLiteral("first.txt"), "Fish <and> chips\r\nA short text about food.\r\n"},
        {QStringLiteral("second.txt"), "Second\nThe body of the second.\n"},
        {QStringLiteral("third.txt"), "Third & last\rOne more line."},
    };
    QByteArray pageHead;
    for (const auto &[name, text] : documents) {
        WriteBytes(Document(name), text);
        const ProcessResult r = Convert({Document(name)});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        if (pageHead.isEmpty())
            pageHead = ReadBytes(Settings(QStringLiteral("library.html"))).left(400);
    }

    const QString page = Settings(QStringLiteral("library.html"));
    QVERIFY2(ReadBytes(page).startsWith(pageHead), "the page is created once, then added to");
    const QStringList rows = RowLines(page);
    QCOMPARE(rows.size(), 3);
    const QStringList names{QStringLiteral("first.html"), QStringLiteral("second.html"),
                            QStringLiteral("third.html")};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QVERIFY2(rows[i].startsWith(QStringLiteral("<tr><td><a href=\"file:///")),
                 qPrintable(rows[i]));
        QVERIFY2(rows[i].contains(QStringLiteral("/my%20documents-")), qPrintable(rows[i]));
        QVERIFY2(rows[i].endsWith(u'/' + names[i] + QStringLiteral("\">") + names[i] +
                                  QStringLiteral("</a></td>")),
                 qPrintable(rows[i]));
    }

    const QStringList lines = CrLfLines(ReadBytes(page));
    QVERIFY(lines.contains(QStringLiteral("<td>Fish &lt;and&gt; chips</td>")));
    QVERIFY(lines.contains(QStringLiteral("<td>Third &amp; last</td>")));
    // The newest sample starts with the LF of the first line break, a lone CR.
    QCOMPARE(lines.at(lines.indexOf(QStringLiteral("<!--Here!-->")) - 1),
             QStringLiteral("<td><div align=\"justify\">\nOne more line.</td></tr>"));
}

void TestSettingsHeadless::libraryOffOrStandardOutputAddsNoRow() {
    WriteBytes(Document(QStringLiteral("a.txt")), "Title\r\nText\r\n");
    WriteBytes(Settings(QStringLiteral("quillmar.ini")), "[Main]\r\nLibrary=0\r\n");
    ProcessResult r = Convert({Document(QStringLiteral("a.txt"))});
    QCOMPARE(r.exitCode, 0);
    const QString page = Settings(QStringLiteral("library.html"));
    QVERIFY(QFile::exists(page));
    QVERIFY(RowLines(page).isEmpty());

    WriteBytes(Settings(QStringLiteral("quillmar.ini")), "[Main]\r\nLibrary=1\r\n");
    r = Convert({QStringLiteral("-o"), QStringLiteral("-"), Document(QStringLiteral("a.txt"))});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains(QStringLiteral("<H1>Title</H1>")));
    QVERIFY(RowLines(page).isEmpty());
}

void TestSettingsHeadless::editedPageWithoutExactMarkerStaysByteForByte() {
    const QByteArray edited = "<html><body><table>\n <!--Here!-->\n</table></body></html>\n";
    WriteBytes(Settings(QStringLiteral("library.html")), edited);
    WriteBytes(Document(QStringLiteral("a.txt")), "Title\r\nText\r\n");
    const ProcessResult r = Convert({Document(QStringLiteral("a.txt"))});
    QCOMPARE(r.err, QStringLiteral("quillmar: ") + Settings(QStringLiteral("library.html")) +
                        QStringLiteral(": no <!--Here!--> line; the row was not added\n"));
    QCOMPARE(r.exitCode, 1);
    QVERIFY(QFile::exists(Document(QStringLiteral("a.html"))));
    QCOMPARE(ReadBytes(Settings(QStringLiteral("library.html"))), edited);
}

QTEST_GUILESS_MAIN(TestSettingsHeadless)
#include "test_settings_headless.moc"
