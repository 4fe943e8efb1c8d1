// SPDX-License-Identifier: GPL-3.0-or-later
// The page file's commit on a second thread: the window's work goes on while
// it runs, bytes and errors arrive as without the thread.
#include "platform/fileerror.h"
#include "ui/mainwindow/backgroundcommit.h"

#include <QtTest>

#include <atomic>

using namespace quillmar;

namespace {

// A page file whose commit lasts until the window's side has run, or fails.
class SlowFile : public DocumentSink {
public:
    std::atomic<bool> windowRan{false};
    bool fail = false;
    QByteArray written;
    int commits = 0;

    void Write(QByteArrayView bytes) override { written += bytes.toByteArray(); }
    void Commit() override {
        while (!windowRan)
            QThread::msleep(1);
        ++commits;
        if (fail)
            throw FileError(QStringLiteral("/out/page.html"),
                            QStringLiteral("No space left on device"));
    }
};

} // namespace

class TestBackgroundCommit : public QObject {
    Q_OBJECT
private slots:
    void windowWorksWhileTheCommitRuns_data();
    void windowWorksWhileTheCommitRuns();
};

void TestBackgroundCommit::windowWorksWhileTheCommitRuns_data() {
    QTest::addColumn<bool>("fail");
    QTest::newRow("committed") << false;
    QTest::newRow("commit fails") << true;
}

void TestBackgroundCommit::windowWorksWhileTheCommitRuns() {
    QFETCH(bool, fail);
    auto file = std::make_unique<SlowFile>();
    SlowFile &slow = *file;
    slow.fail = fail;
    int windowTurns = 0;
    BackgroundCommitWriter writer(std::move(file), [&] {
        ++windowTurns;
        slow.windowRan = true;
    });
    writer.Write("<html>");
    writer.Write("</html>");
    QCOMPARE(slow.written, QByteArray("<html></html>"));
    // The commit cannot end before the window's side has had a turn.
    QString error;
    try {
        writer.Commit();
    } catch (const FileError &e) {
        error = QString::fromUtf8(e.what());
    }
    QVERIFY(windowTurns >= 1);
    QCOMPARE(slow.commits, 1);
    QCOMPARE(error, fail ? QStringLiteral("/out/page.html: No space left on device") : QString());
}

QTEST_GUILESS_MAIN(TestBackgroundCommit)
#include "test_backgroundcommit.moc"
