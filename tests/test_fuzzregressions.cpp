// Faults the fuzz targets of fuzz/ found, kept as readable cases so that they
// stay fixed in every build, not only in the clang fuzzing build.
#include "library/statistics.h"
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
    TProfileFile file({QStringLiteral("[Main]"), storedLine});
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
        TConversionOptions options;
        TStatistics statistics;
        TLoadReport report;
        MainWindowLoad(folder, options, statistics, report);
        SettingsLoad(folder, options, report);
        QVERIFY2(report.IsEmpty(), qPrintable(report.Texts().join(u'\n')));
        QCOMPARE(options.TitStr, QStringLiteral("Part "));
        SettingsSave(folder, options, statistics, QString(), QString());
    }
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "test_fuzzregressions.moc"
