// SPDX-License-Identifier: GPL-3.0-or-later
// Real documents converted by `quillmar --convert` under several option
// profiles, each page compared byte for byte with the page kept in
// tests/data/golden/pages. Any change in the markup of any rule shows here.
//
// QUILLMAR_UPDATE_GOLDEN=1 writes the kept pages instead of comparing, for a
// deliberate change of the pages (review the difference before committing).
#include "quillmarversion.h"
#include "support/quillmarprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using quillmar::testing::ProcessResult;
using quillmar::testing::RunQuillmar;

// QUILLMAR_TEST_DATA is a string literal joined to the slash at compile time. Both folders end in
// a slash, so relative paths are appended below without a separator.
const QString DataFolder = QStringLiteral(QUILLMAR_TEST_DATA "/");
const QString GoldenFolder = QStringLiteral(QUILLMAR_TEST_DATA "/golden/");
// Stands in the kept pages where the program writes its version, so a new version number alone
// changes no kept page. ExpectedPage() and KeptForm() replace in opposite directions and must use
// the same marker.
const QByteArray VersionPlaceholder = "@VERSION@";

// One source text and the profiles it is converted under. Each profile becomes a test row of its
// own: gpl-2 has six listed here and the five of ParagraphProfiles, which makes eleven rows.
struct GoldenText {
    // Together with the profile it forms the kept page's file name, so two entries with the same
    // name and profile would share one page.
    QString name;      // the pages' name prefix
    QString path;      // under tests/data
    QStringList extra; // further command-line options
    QStringList profiles;
};

// Each name is that of an .ini file in golden/profiles, without the suffix. The same name goes
// into the kept page's file name.
const QStringList ParagraphProfiles = {
    QStringLiteral("par-space-tab"), QStringLiteral("par-empty-line"),
    QStringLiteral("par-every-line"), QStringLiteral("par-leave-as-is"),
    QStringLiteral("par-smart-search")};

// A profile added to an entry needs its .ini file and a kept page; until an update run has written
// that page, the new row fails with "no kept page".
QList<GoldenText> GoldenTexts() {
    const QString defaults = QStringLiteral("default");
    const QString everyRule = QStringLiteral("every-rule");
    return {
        {QStringLiteral("gpl-2"),
         QStringLiteral("golden/texts/gpl-2.txt"),
         {},
         QStringList{defaults, everyRule, QStringLiteral("autopar-br"), QStringLiteral("toc"),
                     QStringLiteral("plain"), QStringLiteral("uncompressed")} +
             ParagraphProfiles},
        {QStringLiteral("apache-2.0"),
         QStringLiteral("golden/texts/apache-2.0.txt"),
         {},
         {defaults, everyRule, QStringLiteral("par-space-tab"), QStringLiteral("par-smart-search"),
          QStringLiteral("toc"), QStringLiteral("template-end")}},
        {QStringLiteral("git-relnotes"),
         QStringLiteral("golden/texts/git-relnotes-2.28.0.txt"),
         {},
         {defaults, everyRule, QStringLiteral("table-list"), QStringLiteral("pairs-links"),
          QStringLiteral("links-off"), QStringLiteral("par-every-line")}},
        {QStringLiteral("dpkg-frontend-api"),
         QStringLiteral("golden/texts/dpkg-frontend-api.txt"),
         {},
         {defaults, everyRule, QStringLiteral("pairs-links"), QStringLiteral("template-beginning"),
          QStringLiteral("par-leave-as-is")}},
        {QStringLiteral("debian-releases"),
         QStringLiteral("golden/texts/debian-releases.csv"),
         {},
         {defaults, everyRule, QStringLiteral("table-comma")}},
        {QStringLiteral("pstree-ru"),
         QStringLiteral("golden/texts/pstree-ru-cp1251.txt"),
         {QStringLiteral("--encoding"), QStringLiteral("windows-1251")},
         {defaults, everyRule, QStringLiteral("par-empty-line"), QStringLiteral("toc"),
          QStringLiteral("uncompressed"), QStringLiteral("autopar-br")}},
        {QStringLiteral("book"),
         QStringLiteral("documents/book.txt"),
         {},
         QStringList{defaults, everyRule, QStringLiteral("toc"),
                     QStringLiteral("template-beginning"), QStringLiteral("template-end"),
                     QStringLiteral("autopar-br")} +
             ParagraphProfiles},
        {QStringLiteral("faq"),
         QStringLiteral("documents/faq.txt"),
         {},
         {defaults, everyRule, QStringLiteral("table-list"), QStringLiteral("uncompressed")}},
        // Markup written in the text, none of it active: its pages are those
        // written before active content was disarmed.
        {QStringLiteral("markup"),
         QStringLiteral("golden/texts/markup.txt"),
         {},
         {defaults, everyRule, QStringLiteral("pairs-links"), QStringLiteral("toc"),
          QStringLiteral("uncompressed"), QStringLiteral("par-leave-as-is")}},
        {QStringLiteral("notice"),
         QStringLiteral("documents/notice.txt"),
         {},
         {defaults, everyRule, QStringLiteral("pairs-links"), QStringLiteral("links-off"),
          QStringLiteral("plain")}},
    };
}

// Gives an empty array for a file that cannot be opened as well as for an empty one;
// pageUnchanged() relies on this to notice a page that was not written or not kept.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QSaveFile replaces the target at commit(), which is reached after a complete write. A failed or
// short write returns false and leaves the former file as it was.
bool WriteAll(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The profile as a settings file, its template path pointing into the data.
QByteArray ProfileSettings(const QString &profile) {
    QByteArray settings =
        ReadAll(GoldenFolder + QStringLiteral("profiles/") + profile + QStringLiteral(".ini"));
    // cleanPath() drops the trailing slash of GoldenFolder, so the marker becomes the folder's
    // path without a separator at its end.
    return settings.replace("@DATA@", QFile::encodeName(QDir::cleanPath(GoldenFolder)));
}

// The text "gpl-2" under the profile "toc" gives golden/pages/gpl-2--toc.html.
QString PagePath(const QString &text, const QString &profile) {
    return GoldenFolder + QStringLiteral("pages/") + text + QStringLiteral("--") + profile +
           QStringLiteral(".html");
}

// The kept page in the form the program writes it today.
QByteArray ExpectedPage(const QString &path) {
    // An unreadable page stays empty here, as there is nothing to replace in it, and the caller
    // tests for that.
    return ReadAll(path).replace(VersionPlaceholder, QByteArrayLiteral(QUILLMAR_VERSION));
}

// The page is taken by value, so the replacement leaves the caller's bytes alone.
QByteArray KeptForm(QByteArray page) {
    return page.replace(QByteArrayLiteral(QUILLMAR_VERSION), VersionPlaceholder);
}

// The first line where two pages differ, for a readable failure.
QString FirstDifference(const QByteArray &actual, const QByteArray &expected) {
    // Splitting at the line feed leaves a carriage return at the end of its line, so pages that
    // differ in line endings alone differ here too.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    // The loop runs to the end of the longer page, and value() gives an empty line past the end of
    // the shorter. With three lines against four, the fourth is compared with an empty one.
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QByteArray left = a.value(i);
        const QByteArray right = e.value(i);
        if (left != right)
            return QStringLiteral("line %1:\n  actual:   %2\n  expected: %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(left), QString::fromUtf8(right));
    }
    return QString();
}

} // namespace

// Every row has a temporary folder and a program run of its own, so no row sees the settings or
// the page of another.
class TestGoldenPages : public QObject {
    Q_OBJECT

private slots:
    void pageUnchanged_data();
    void pageUnchanged();
};

void TestGoldenPages::pageUnchanged_data() {
    // The column names and types must agree with the QFETCH lines of pageUnchanged(), and the
    // values below are streamed in the same order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("profile");
    for (const GoldenText &text : GoldenTexts()) {
        for (const QString &profile : text.profiles) {
            // Gives names such as "gpl-2 / toc", by which a single row can be run from the command
            // line.
            const QByteArray row = (text.name + QStringLiteral(" / ") + profile).toUtf8();
            QTest::newRow(row.constData()) << text.name << text.path << text.extra << profile;
        }
    }
}

void TestGoldenPages::pageUnchanged() {
    QFETCH(QString, text);
    QFETCH(QString, source);
    QFETCH(QStringList, extra);
    QFETCH(QString, profile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString input = folder.filePath(QFileInfo(source).fileName());
    const QString output = folder.filePath(QStringLiteral("page.html"));
    QVERIFY(QFile::copy(DataFolder + source, input));
    // The folder is passed as --settings-dir below, so the profile has to be in place before the
    // program starts.
    QVERIFY(WriteAll(folder.filePath(QStringLiteral("quillmar.ini")), ProfileSettings(profile)));

    // The further options of the text go before the input path, which comes last; pstree-ru puts
    // its --encoding windows-1251 there.
    const ProcessResult result =
        RunQuillmar(QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                                folder.path(), QStringLiteral("-o"), output} +
                    extra + QStringList{input});
    // Compared before the exit code, so that a failed run shows its message and not just a number.
    // A run that ends with 0 but leaves a message fails too.
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const QByteArray page = ReadAll(output);
    // Has to come before the update branch, which would otherwise store an empty page as the kept
    // one.
    QVERIFY2(!page.isEmpty(), "a page was written");

    const QString kept = PagePath(text, profile);
    // The variable counts as soon as it is set, whatever its value, so 0 updates the pages as
    // well.
    if (qEnvironmentVariableIsSet("QUILLMAR_UPDATE_GOLDEN")) {
        QVERIFY2(WriteAll(kept, KeptForm(page)),
                 qPrintable(kept + QStringLiteral(": not written")));
        return;
    }
    const QByteArray expected = ExpectedPage(kept);
    // Tested apart from the comparison, so that a page not yet kept is reported as such and not as
    // a difference in its lines.
    QVERIFY2(!expected.isEmpty(), qPrintable(kept + QStringLiteral(": no kept page")));
    QVERIFY2(page == expected, qPrintable(FirstDifference(page, expected)));
}

// No GUI application is needed, since the conversion runs in another process.
QTEST_GUILESS_MAIN(TestGoldenPages)
#include "test_goldenpages.moc"
