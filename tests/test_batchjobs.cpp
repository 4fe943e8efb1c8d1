// SPDX-License-Identifier: GPL-3.0-or-later
// `--jobs N` against `--jobs 1` with the settings that make one file of a
// batch depend on the one before (the paragraph rule AutoPar chose) and those
// that make pages long or different (headings with contents, a template, the
// modern page, search-and-replace pairs), over texts of different shapes:
// pages, library rows and printed lines must be the same, byte for byte.
#include "support/quillmarprocess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar::testing;

namespace {

// The settings of one profile: quillmar.ini, and change.ini when not empty.
// "@template" in the settings stands for the template's path.
struct Profile {
    QByteArray settings;
    QByteArray pairs;
};

const QByteArray AutoPar = "[Main]\nAutoPar=1\n";
const QByteArray HeadingsWithContents =
    "[Title]\nAutoTit=1\nAddTOC=1\nConfirmHeading=1\nEmpStr=1\n";
const QByteArray Template = "[Main]\nEnableExternal=1\nExtName=@template\n";
const QByteArray ModernPage = "[Main]\nPageStyle=1\n";
// The pairs of change.ini, which the classic page applies with ProcessTags.
const QByteArray Pairs = "colour=color\n(c)=&copy;\nteh=the\n--=&mdash;\nfoo=bar baz\n";
const QByteArray ProcessTags = "[Main]\nProcessTags=1\n";

// The sections of several profiles joined: each key goes under its section.
QByteArray Joined(const QList<QByteArray> &parts) {
    QMap<QByteArray, QByteArray> sections;
    for (const QByteArray &part : parts) {
        QByteArray section;
        for (const QByteArray &line : part.split('\n')) {
            if (line.startsWith('['))
                section = line;
            else if (!line.isEmpty())
                sections[section] += line + '\n';
        }
    }
    QByteArray joined;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        joined += it.key() + '\n' + it.value();
    return joined;
}

QByteArray Repeated(const QByteArray &line, int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

QByteArray LongLines() {
    return Repeated(Repeated("a long line of words, (c) colour -- ", 6) + "end.\n", 8);
}

QByteArray IndentedParagraphs() {
    QByteArray text = "Indented text\n\nCHAPTER ONE\n\n";
    for (int i = 0; i < 40; ++i)
        text += "    A paragraph starts here, teh colour\nand goes on here.\n";
    return text;
}

// Large, so that the files after it are often done first.
QByteArray BlankSeparatedParagraphs() {
    QByteArray text = "Blank separated\n\n";
    for (int i = 0; i < 6000; ++i) {
        if (i % 500 == 0)
            text += "CHAPTER " + QByteArray::number(i / 500 + 1) + "\n\n";
        text += "One paragraph, foo and colour, see http://example.org/" + QByteArray::number(i) +
                "\nstill the same paragraph.\n\n";
    }
    return text;
}

QByteArray ShortLines() {
    return Repeated("Short line -- foo\n", 30);
}

QByteArray ListsAndTables() {
    return "Lists and tables\n\n- first item\n- second item\n\nname;value\none;1\ntwo;2\n\n"
           "the end (c)\n";
}

// The texts of the batch, in name order. An empty text leaves the rule to
// the file before it.
QList<std::pair<QString, QByteArray>> BatchTexts() {
    const char binary[] = "MZ\0\0\x01\x02"
                          "binary";
    return {
        {QStringLiteral("01-long.txt"), LongLines()},
        {QStringLiteral("02-empty.txt"), QByteArray()},
        {QStringLiteral("03-indented.txt"), IndentedParagraphs()},
        {QStringLiteral("04-empty.txt"), QByteArray()},
        {QStringLiteral("05-blank-separated.txt"), BlankSeparatedParagraphs()},
        {QStringLiteral("06-empty.txt"), QByteArray()},
        {QStringLiteral("07-short.txt"), ShortLines()},
        {QStringLiteral("08-binary.txt"), QByteArray(binary, sizeof binary - 1)},
        {QStringLiteral("09-empty.txt"), QByteArray()},
        {QStringLiteral("10-lists-and-tables.txt"), ListsAndTables()},
        {QStringLiteral("11-empty.txt"), QByteArray()},
    };
}

QString PageName(const QString &textName) {
    return QString(textName).replace(QStringLiteral(".txt"), QStringLiteral(".html"));
}

struct BatchRun {
    ProcessResult result;
    QString library;
    QList<QByteArray> pages;
};

} // namespace

class TestBatchJobs : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_work;

    QString Path(const QString &name) const { return m_work + u'/' + name; }
    void WriteSettings(const QString &folder, const Profile &profile) const;
    BatchRun Run(const QString &name, const Profile &profile, const QString &jobs) const;

private slots:
    void init();
    void jobsWriteThePagesOfOneAtATime_data();
    void jobsWriteThePagesOfOneAtATime();
    void emptyTextKeepsTheRuleOfTheTextBefore_data();
    void emptyTextKeepsTheRuleOfTheTextBefore();
    void rowsOfManyGroupsFollowTheNameOrder_data();
    void rowsOfManyGroupsFollowTheNameOrder();
};

void TestBatchJobs::init() {
    QVERIFY(m_dir.isValid());
    m_work = m_dir.filePath(
        QString::fromLatin1(QTest::currentTestFunction()) +
        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').replace(u',', u'_'));
    QVERIFY(QDir().mkpath(m_work));
    WriteBytes(Path(QStringLiteral("template.html")),
               "<html><head><title>Template</title></head><body>\n<div class=\"frame\">\n"
               "<!--Here!-->\n</div></body></html>\n");
}

void TestBatchJobs::WriteSettings(const QString &folder, const Profile &profile) const {
    QVERIFY(QDir().mkpath(folder));
    QByteArray settings = profile.settings;
    settings.replace("@template", Path(QStringLiteral("template.html")).toUtf8());
    WriteBytes(folder + QStringLiteral("/quillmar.ini"), settings);
    if (!profile.pairs.isEmpty())
        WriteBytes(folder + QStringLiteral("/change.ini"), profile.pairs);
}

BatchRun TestBatchJobs::Run(const QString &name, const Profile &profile,
                            const QString &jobs) const {
    const QString folder = Path(name);
    const QString settings = folder + QStringLiteral("-settings");
    QDir().mkpath(folder);
    for (const auto &[file, text] : BatchTexts())
        WriteBytes(folder + u'/' + file, text);
    WriteSettings(settings, profile);
    BatchRun run;
    run.result = RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--jobs"), jobs,
                              QStringLiteral("--settings-dir"), settings,
                              folder + QStringLiteral("/*.txt")});
    run.result.out.replace(folder, QStringLiteral("FOLDER"));
    run.result.err.replace(folder, QStringLiteral("FOLDER"));
    // A sample's own line breaks become CR LF when a later update rewrites
    // the page, which depends on timing alone; the rows are compared without.
    run.library = QString::fromUtf8(ReadBytes(settings + QStringLiteral("/library.html")))
                      .replace(folder, QStringLiteral("FOLDER"))
                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const auto &[file, text] : BatchTexts())
        run.pages.append(ReadBytes(folder + u'/' + PageName(file)));
    return run;
}

void TestBatchJobs::jobsWriteThePagesOfOneAtATime_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("pairs");
    QTest::addColumn<QString>("jobs");
    const QList<std::tuple<const char *, QByteArray, QByteArray>> profiles = {
        {"default options", QByteArray(), QByteArray()},
        {"AutoPar", AutoPar, QByteArray()},
        {"AutoPar, headings with contents", Joined({AutoPar, HeadingsWithContents}), QByteArray()},
        {"AutoPar, template", Joined({AutoPar, Template}), QByteArray()},
        {"AutoPar, modern page", Joined({AutoPar, ModernPage}), QByteArray()},
        {"AutoPar, pairs", Joined({AutoPar, ProcessTags}), Pairs},
        {"AutoPar, modern page with everything",
         Joined({AutoPar, HeadingsWithContents, ModernPage, ProcessTags}), Pairs},
        {"headings, template, pairs", Joined({HeadingsWithContents, Template, ProcessTags}), Pairs},
    };
    for (const auto &[name, settings, pairs] : profiles) {
        for (const char *jobs : {"2", "8"})
            QTest::addRow("%s, -j%s", name, jobs) << settings << pairs << QString::fromLatin1(jobs);
    }
}

void TestBatchJobs::jobsWriteThePagesOfOneAtATime() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, pairs);
    QFETCH(QString, jobs);
    const Profile profile{settings, pairs};
    const BatchRun one = Run(QStringLiteral("one"), profile, QStringLiteral("1"));
    const BatchRun many = Run(QStringLiteral("many"), profile, jobs);

    QCOMPARE(one.result.exitCode, 0);
    QVERIFY2(one.result.err.contains(QStringLiteral("08-binary.txt: looks like a binary file")),
             qPrintable(one.result.err));
    QCOMPARE(one.result.out.count(QStringLiteral(" -> ")), int(BatchTexts().size()));
    QCOMPARE(one.library.count(QStringLiteral("<tr><td><a href")), int(BatchTexts().size()));
    QCOMPARE(many.result.exitCode, one.result.exitCode);
    QCOMPARE(many.result.out, one.result.out);
    QCOMPARE(many.result.err, one.result.err);
    QCOMPARE(many.library, one.library);
    for (qsizetype i = 0; i < one.pages.size(); ++i)
        QVERIFY2(many.pages[i] == one.pages[i], qPrintable(BatchTexts()[i].first));
    // The profile took effect.
    const QByteArray &blankSeparated = one.pages[4];
    if (settings.contains("AddTOC=1"))
        QVERIFY(blankSeparated.contains("CHAPTER 12"));
    if (settings.contains("EnableExternal=1"))
        QVERIFY(blankSeparated.contains("<div class=\"frame\">"));
    const bool modern = settings.contains("PageStyle=1");
    QCOMPARE(blankSeparated.contains("<!DOCTYPE html>"), modern);
    if (!pairs.isEmpty() && !modern)
        QVERIFY(!blankSeparated.contains("colour") && !blankSeparated.contains("foo"));
}

// The case a batch side by side once got wrong: with AutoPar, a text whose
// analysis cannot decide (an empty one) keeps the rule of the text before it,
// so its page is not the page it gets alone.
void TestBatchJobs::emptyTextKeepsTheRuleOfTheTextBefore_data() {
    QTest::addColumn<QString>("jobs");
    QTest::newRow("one at a time") << QStringLiteral("1");
    QTest::newRow("two") << QStringLiteral("2");
    QTest::newRow("eight") << QStringLiteral("8");
}

void TestBatchJobs::emptyTextKeepsTheRuleOfTheTextBefore() {
    QFETCH(QString, jobs);
    const BatchRun batch = Run(QStringLiteral("batch"), {AutoPar, {}}, jobs);
    QCOMPARE(batch.result.exitCode, 0);

    const QString alone = Path(QStringLiteral("alone"));
    const QString aloneSettings = alone + QStringLiteral("-settings");
    QVERIFY(QDir().mkpath(alone));
    WriteSettings(aloneSettings, {AutoPar, {}});
    WriteBytes(alone + QStringLiteral("/empty.txt"), QByteArray());
    const ProcessResult r = RunQuillmar({QStringLiteral("--convert"), QStringLiteral("-q"),
                                         QStringLiteral("--settings-dir"), aloneSettings,
                                         alone + QStringLiteral("/empty.txt")});
    QCOMPARE(r.exitCode, 0);
    const QByteArray emptyAlone = ReadBytes(alone + QStringLiteral("/empty.html"));
    QVERIFY(!emptyAlone.isEmpty());
    // After the long lines ("Enter": a mark before every line) the empty text
    // is no longer converted as by the stored rule ("Smart Search").
    QVERIFY(batch.pages[1] != emptyAlone);
    // After the indented text ("Space (Tab)") it is again; after the binary
    // file, one short line ("Enter"), it is as after the long lines.
    QVERIFY(batch.pages[3] != batch.pages[1]);
    QCOMPARE(batch.pages[8], batch.pages[1]);
}

void TestBatchJobs::rowsOfManyGroupsFollowTheNameOrder_data() {
    QTest::addColumn<QString>("jobs");
    QTest::newRow("one at a time") << QStringLiteral("1");
    QTest::newRow("four") << QStringLiteral("4");
    QTest::newRow("sixteen") << QStringLiteral("16");
}

// More small pages than a group makes durable at once: the lines and the
// library rows of every group come in name order, one group after the other.
void TestBatchJobs::rowsOfManyGroupsFollowTheNameOrder() {
    QFETCH(QString, jobs);
    constexpr int Inputs = 5000;
    const QString text = Path(QStringLiteral("text"));
    WriteBytes(text, "A short title\r\nA line of a short text.\r\n");
    const QString folder = Path(QStringLiteral("inputs"));
    QVERIFY(QDir().mkpath(folder));
    QStringList pages;
    for (int i = 0; i < Inputs; ++i) {
        const QString name = QStringLiteral("t%1").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(QFile::link(text, folder + u'/' + name + QStringLiteral(".txt")));
        pages.append(name + QStringLiteral(".html"));
    }
    const QString settings = Path(QStringLiteral("settings"));
    WriteSettings(settings, Profile{});
    const ProcessResult r = RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--jobs"),
                                         jobs, QStringLiteral("--settings-dir"), settings,
                                         folder + QStringLiteral("/*.txt")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), Inputs);
    const QString library =
        QString::fromUtf8(ReadBytes(settings + QStringLiteral("/library.html")));
    QCOMPARE(library.count(QStringLiteral("<tr><td><a href")), Inputs);
    qsizetype previous = -1;
    for (int i = 0; i < Inputs; ++i) {
        const QString &page = pages[i];
        QVERIFY2(lines[i].endsWith(u'/' + page), qPrintable(lines[i]));
        const qsizetype row = library.indexOf(u'>' + page + u'<', previous + 1);
        QVERIFY2(row > previous, qPrintable(page));
        previous = row;
    }
}

QTEST_GUILESS_MAIN(TestBatchJobs)
#include "test_batchjobs.moc"
