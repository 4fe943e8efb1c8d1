// SPDX-License-Identifier: GPL-3.0-or-later
// Whole documents through the program: realistic texts converted by
// `quillmar --convert` with their own settings folder, every line of the
// written page compared with the page kept beside the text.
#include "quillmarversion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString DocumentsFolder = QStringLiteral(QUILLMAR_TEST_DATA "/documents/");

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kept page: lines as written in the data file (LF or CR LF), naming the
// running version where it says @VERSION@.
QStringList ExpectedLines(const QString &path) {
    QString text = QString::fromUtf8(ReadAll(path).replace("@VERSION@", QUILLMAR_VERSION));
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT

private slots:
    void convertsDocument_data();
    void convertsDocument();
};

void TestDocuments::convertsDocument_data() {
    QTest::addColumn<QString>("name");
    // A title, an epigraph and numbered chapters with a table of contents: every
    // heading found is confirmed without a dialog and gets its anchor.
    QTest::newRow("book with epigraph and contents") << QStringLiteral("book");
    // A bulleted list, a table split by "=" header lines, and rule lines. Its
    // settings take "=" out of the rule characters, so that "=" lines reach the
    // table rule as header lines, and switch the capitals criterion off, which
    // a line without letters would pass; questions are found by "Q:" instead.
    QTest::newRow("FAQ with list, table and rules") << QStringLiteral("faq");
    // Web and ftp addresses with the default search-and-replace pairs on.
    QTest::newRow("notice with addresses and escaped text") << QStringLiteral("notice");
}

void TestDocuments::convertsDocument() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString source = folder.filePath(name + QStringLiteral(".txt"));
    const QString output = folder.filePath(name + QStringLiteral(".html"));
    QVERIFY(QFile::copy(DocumentsFolder + name + QStringLiteral(".txt"), source));
    QVERIFY(QFile::copy(DocumentsFolder + name + QStringLiteral(".quillmar.ini"),
                        folder.filePath(QStringLiteral("quillmar.ini"))));

    QProcess quillmar;
    quillmar.start(
        QStringLiteral(QUILLMAR_EXECUTABLE),
        {QStringLiteral("--convert"), QStringLiteral("--settings-dir"), folder.path(), source});
    QVERIFY(quillmar.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(quillmar.readAllStandardError()), QString());
    QCOMPARE(quillmar.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quillmar.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(quillmar.readAllStandardOutput()),
             source + QStringLiteral(" -> ") + output + u'\n');

    QByteArray bytes = ReadAll(output);
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), "the page starts with a UTF-8 byte-order mark");
    bytes.remove(0, 3);
    QVERIFY2(bytes.endsWith("\r\n"), "the last line is ended too");
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    QCOMPARE(lines, ExpectedLines(DocumentsFolder + name + QStringLiteral(".html")));
}

QTEST_GUILESS_MAIN(TestDocuments)
#include "test_documents.moc"
