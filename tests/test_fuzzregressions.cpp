// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the fuzz targets of fuzz/ found, kept as readable cases so that they
// stay fixed in every build, not only in the clang fuzzing build.
#include "library/librarypage.h"
#include "library/statistics.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"
#include "settings/mainwindowload.h"
#include "settings/profilefile.h"
#include "settings/settingsfiles.h"
#include "settings/settingsload.h"
#include "settings/settingssave.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar;

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private slots:
    void profileValueSurvivesBeingWrittenBack_data();
    void profileValueSurvivesBeingWrittenBack();
    void quotedSettingSurvivesSaveAndLoad();
    void characterAfterTheMarkIsKept_data();
    void characterAfterTheMarkIsKept();
    void libraryRowsLeaveTheFirstLineAlone();
};

void TestFuzzRegressions::profileValueSurvivesBeingWrittenBack_data() {
    QTest::addColumn<QString>("storedLine");
    QTest::addColumn<QString>("expected"); // what the first read gives
    QTest::newRow("trailing blank kept by quotes")
        << QStringLiteral("TitStr=\"Chapter \"") << QStringLiteral("Chapter ");
    QTest::newRow("leading blanks kept by quotes")
        << QStringLiteral("Signature='  indented'") << QStringLiteral("  indented");
    QTest::newRow("value in quotes of its own")
        << QStringLiteral("Signature=\"\"quoted\"\"") << QStringLiteral("\"quoted\"");
    QTest::newRow("control characters kept by quotes")
        << QStringLiteral("Mask=\"x\t\f\"") << QStringLiteral("x\t\f");
    QTest::newRow("plain value") << QStringLiteral("Mask=%d-%n") << QStringLiteral("%d-%n");
}

// A load followed by a save writes back what the load read; the next load must
// read the same again.
void TestFuzzRegressions::profileValueSurvivesBeingWrittenBack() {
    QFETCH(QString, storedLine);
    QFETCH(QString, expected);
    const QString key = storedLine.left(storedLine.indexOf(u'='));
    ProfileFile file({QStringLiteral("[Main]"), storedLine});
    const std::optional<QString> read = file.ReadValue(QStringLiteral("Main"), key);
    QCOMPARE(read, std::optional<QString>(expected));
    file.WriteValue(QStringLiteral("Main"), key, *read);
    QCOMPARE(file.ReadValue(QStringLiteral("Main"), key), read);
}

void TestFuzzRegressions::quotedSettingSurvivesSaveAndLoad() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + u'/';
    QFile ini(SettingsFilePath(folder));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Title]\r\nTitStr=\"Part \"\r\n");
    ini.close();

    for (int round = 1; round <= 2; ++round) {
        ConversionOptions options;
        ProgramState state;
        LoadReport report;
        MainWindowLoad(folder, options, state, report);
        SettingsLoad(folder, options, report);
        QVERIFY2(report.IsEmpty(), qPrintable(report.Texts().join(u'\n')));
        QCOMPARE(options.TitStr, QStringLiteral("Part "));
        SettingsSave(folder, options, state, QString(), QString());
    }
}

void TestFuzzRegressions::characterAfterTheMarkIsKept_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE\xFF\xFEx\0", 6);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\xFE\xFF\0x", 6);
}

// The byte-order mark opens the file; a U+FEFF after it belongs to the text.
void TestFuzzRegressions::characterAfterTheMarkIsKept() {
    QFETCH(QByteArray, bytes);
    for (TextKind kind : {TextKind::Document, TextKind::OwnFile})
        QCOMPARE(DecodeText(bytes, kind).text, QStringLiteral("\uFEFFx"));
}

// Every row added rewrites the page; a page whose text starts with U+FEFF
// lost one of them on each rewrite.
void TestFuzzRegressions::libraryRowsLeaveTheFirstLineAlone() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("library.html"));
    const QString document = dir.filePath(QStringLiteral("document.html"));
    QStringList lines = NewLibraryPageLines();
    lines.first().prepend(QStringLiteral("\uFEFF\uFEFF"));
    WriteTextLines(page, lines, ByteOrderMark::With);
    WriteTextLines(document, {QStringLiteral("<html></html>")}, ByteOrderMark::With);

    for (int row = 1; row <= 2; ++row) {
        AddLibraryRow(page, document, QStringLiteral("Title"),
                      QStringLiteral("Title\r\nSome text of the document."));
        QCOMPARE(ReadTextLines(page).constFirst(), lines.constFirst());
    }
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "test_fuzzregressions.moc"
