// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile and huge inputs: one endless line, a quarter of a million empty lines, texts made
// of nothing but separators, list markers, rule characters or blanks, deeply
// nested rich text, and binary files given to --convert. Each must finish, and
// the engine and the RTF reader must take time linear in the input: four times
// the input may not come near sixteen times the time.
#include "engine/conversionrun.h"
#include "platform/lineindex.h"
#include "settings/sidefiles.h"
#include "support/quillmarprocess.h"
#include "support/recordinghost.h"
#include "support/runfixture.h"
#include "workflow/rtfreader.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <malloc.h>
#include <time.h>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// Sanitizer and debug builds run many times slower; smaller inputs keep the
// program within half a minute there and still show quadratic growth.
#if defined(__SANITIZE_ADDRESS__)
constexpr qsizetype SizeDivisor = 16;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr qsizetype SizeDivisor = 16;
#elif !defined(NDEBUG)
constexpr qsizetype SizeDivisor = 4;
#else
constexpr qsizetype SizeDivisor = 1;
#endif
#elif !defined(NDEBUG)
constexpr qsizetype SizeDivisor = 4;
#else
constexpr qsizetype SizeDivisor = 1;
#endif

constexpr qsizetype MB = 1024 * 1024;

// Four times the input may multiply the time by at most this, plus a little for
// the clock's ticks: linear work takes about four times as long (a little more
// once the data outgrows the processor caches), quadratic work sixteen.
constexpr int SizeFactor = 4;
constexpr double LinearBound = 9.0;
constexpr qint64 SlackUs = 10000;

// The smaller input is doubled until its run takes at least this long, so that
// the comparison is never made between figures of a few clock ticks.
constexpr qint64 MinimumSmallUs = 20000;
constexpr int MaximumDoublings = 4;

// Every rule of the engine switched on, the document handed to the clipboard.
ConversionOptions EveryRuleOn() {
    ConversionOptions o;
    o.CSSText = DefaultCssLines();
    o.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    o.ProcessTags = true;
    o.AutoPar = true;
    o.AutoTit = true;
    o.ByLength = true;
    o.FirstNum = true;
    o.ConfirmHeading = true;
    o.ConvertToUpperCase = true;
    o.AddTOC = true;
    o.AutoEp = true;
    o.ProcessLists = true;
    o.ProcessTables = true;
    o.SepType = ColumnSeparator::Semicolon; // ";"
    o.HeadType = 0;                         // "="
    o.ProcessHR = true;
    o.DeleteHyphens = true;
    o.Linefeeds = true;
    o.EmtyLineAsLineFeed = true;
    o.ConvertLinks = true;
    o.CompressHTML = true;
    o.Stats = true;
    o.Output = OutputTarget::Clipboard;
    o.RefreshDerivedValues();
    return o;
}

// `unit` repeated until the text holds at least `size` characters.
QString Repeated(const QString &unit, qsizetype size) {
    return unit.repeated((size + unit.size() - 1) / unit.size());
}

// Processor time of this thread in microseconds, from the scheduler's own
// nanosecond accounting. Unlike the wall clock it does not grow when other
// programs keep the machine busy. (Its user-mode part alone is split off by
// tick samples on some kernels and can read as nothing for a whole run.)
qint64 ThreadProcessorUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// The C library hands large blocks out as fresh pages from the kernel and
// returns them when freed, so every run of a large input would pay for the
// kernel zeroing its memory, and runs below and above that threshold would
// differ in more than their size. Kept in the heap instead, the memory of one
// run is reused by the next and only the conversion's own work is timed.
void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

class ProcessorTimer {
public:
    qint64 ElapsedUs() const { return ThreadProcessorUs() - m_start; }

private:
    qint64 m_start = ThreadProcessorUs();
};

struct TimedRun {
    qint64 us = 0;
    std::optional<RunOutcome> outcome; // none until the run returns
    bool documentClosed = false;       // the clipboard ends with the closing line
    bool reachedTheEnd = false;        // the progress display reached 100 %
};

TimedRun TimeConversion(const QString &text, int pageStyle = PageStyleClassic) {
    ConversionOptions chosen = EveryRuleOn();
    chosen.PageStyle = pageStyle;
    RunFixture fixture(chosen);
    auto &[options, run, headings, host, ctx] = fixture;
    host.previewText = text;
    const ProcessorTimer timer;
    TimedRun result;
    result.outcome = fixture.Convert().Outcome;
    result.us = timer.ElapsedUs();
    result.documentClosed = host.clipboard.endsWith(QStringLiteral("</html>\r\n"));
    result.reachedTheEnd =
        LineStarts(text).size() < 2 || host.progress.contains(QStringLiteral("Step 100"));
    return result;
}

bool WithinLinearBound(qint64 smallUs, qint64 largeUs) {
    return double(largeUs) < LinearBound * double(smallUs) + double(SlackUs);
}

struct Growth {
    qsizetype smallSize = 0;
    qint64 smallUs = 0;
    qint64 largeUs = 0;

    bool Linear() const { return WithinLinearBound(smallUs, largeUs); }
    QString Describe() const {
        return QStringLiteral("%1 characters took %2 ms, four times as many took %3 ms")
            .arg(smallSize)
            .arg(double(smallUs) / 1000.0, 0, 'f', 1)
            .arg(double(largeUs) / 1000.0, 0, 'f', 1);
    }
};

// Times `work` on a smaller input, at least n / 2 and doubled until it takes a
// measurable time, and on four times that, each twice after one untimed run of
// the larger size (so that the memory both need is in place), keeping the
// faster. A pair that breaks the bound is taken once more, so that another
// process does not pass for quadratic growth.
Growth MeasureGrowth(const std::function<qint64(qsizetype)> &work, qsizetype size) {
    Growth g;
    g.smallSize = size / 2;
    g.smallUs = work(g.smallSize);
    for (int i = 0; i < MaximumDoublings && g.smallUs < MinimumSmallUs; ++i) {
        g.smallSize *= 2;
        g.smallUs = work(g.smallSize);
    }
    const qsizetype largeSize = SizeFactor * g.smallSize;
    work(largeSize);
    g.smallUs = work(g.smallSize);
    g.largeUs = work(largeSize);
    const auto measureAgain = [&] {
        g.smallUs = std::min(g.smallUs, work(g.smallSize));
        g.largeUs = std::min(g.largeUs, work(largeSize));
    };
    measureAgain();
    if (!g.Linear())
        measureAgain();
    return g;
}

void VerifyLinearTime(const std::function<qint64(qsizetype)> &work, qsizetype size) {
    const Growth growth = MeasureGrowth(work, size);
    QVERIFY2(growth.Linear(), qPrintable(growth.Describe()));
}

QByteArray RandomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    // Plenty of NULs, the byte C strings stop at.
    for (qsizetype i = 0; i < size; i += 7)
        bytes[i] = '\0';
    return bytes;
}

bool IsValidUtf8(const QByteArray &bytes) {
    // Stateless: a sequence cut off at the end is an error, not a wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result is taken as a string.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

class TestPathological : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { KeepFreedMemoryForReuse(); }
    void measurementFlagsQuadraticWork();
    void engineTakesLinearTime_data();
    void engineTakesLinearTime();
    void modernPageTakesLinearTime_data();
    void modernPageTakesLinearTime();
    void rtfReaderTakesLinearTime_data();
    void rtfReaderTakesLinearTime();
    void convertCommandSurvivesBinaryFiles_data();
    void convertCommandSurvivesBinaryFiles();
};

// The measurement itself must tell quadratic work from linear, or every check
// below could pass on a quadratic engine: here every character rescans all the
// characters before it.
void TestPathological::measurementFlagsQuadraticWork() {
    const auto quadratic = [](qsizetype n) {
        const std::vector<unsigned char> text(size_t(n), 'x');
        const ProcessorTimer timer;
        quint32 hash = 0;
        for (qsizetype i = 0; i < n; ++i)
            for (qsizetype j = 0; j <= i; ++j)
                hash = hash * 31 + text[size_t(j)];
        // Using the hash keeps the compiler from dropping the loops.
        return timer.ElapsedUs() + (hash == 1 ? 1 : 0);
    };
    const Growth growth = MeasureGrowth(quadratic, 20000 / SizeDivisor);
    QVERIFY2(!growth.Linear(), qPrintable(growth.Describe()));
}

void TestPathological::engineTakesLinearTime_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<qsizetype>("size");
    const QString crlf = QStringLiteral("\r\n");
    const auto line = [&](QChar c) { return QString(32, c) + crlf; };
    // In an optimised build the larger run of the first row converts one line
    // of ten million characters, that of "empty lines" a quarter of a million.
    QTest::newRow("one line of words") << QStringLiteral("word ") << 5 * MB;
    QTest::newRow("one line of links") << QStringLiteral("http://quillmar.org/a ") << 2 * MB;
    QTest::newRow("one line of separators") << QStringLiteral(";") << MB / 4;
    QTest::newRow("one line of list markers") << QStringLiteral("*") << 2 * MB;
    QTest::newRow("one line of rule characters") << QStringLiteral("=") << 2 * MB;
    QTest::newRow("one line of blanks") << QStringLiteral(" \t") << 2 * MB;
    QTest::newRow("empty lines") << QStringLiteral("\n") << qsizetype(125000);
    QTest::newRow("lines of separators") << line(u';') << MB / 4;
    QTest::newRow("lines of list markers") << line(u'*') << 2 * MB;
    QTest::newRow("lines of rule characters") << line(u'=') << 2 * MB;
    QTest::newRow("lines of blanks") << line(u' ') << 2 * MB;
    QTest::newRow("table rows") << QStringLiteral("a;b;c") + crlf << MB / 4;
    QTest::newRow("every line hyphenated") << QStringLiteral("con-") + crlf << MB;
    QTest::newRow("one line of harmless tags") << QStringLiteral("<b>x</b> ") << 2 * MB;
    QTest::newRow("one line of active tags") << QStringLiteral("<img src=x onerror=y> ") << 2 * MB;
    QTest::newRow("one tag left open with many names") << QStringLiteral("<a ") << 2 * MB;
    QTest::newRow("one comment left open") << QStringLiteral("<!-- <a title=\"-") << 2 * MB;
    QTest::newRow("one line of encoded script addresses")
        << QStringLiteral("<a href=\" &#106;&Tab;avascript:x\" srcset=\"a, b\tc\"> ") << 2 * MB;
    QTest::newRow("lines of open tags") << QStringLiteral("<img src=x") + crlf << MB;
}

void TestPathological::engineTakesLinearTime() {
    QFETCH(QString, unit);
    QFETCH(qsizetype, size);
    bool allCompleted = true;
    const auto convert = [&](qsizetype n) {
        const TimedRun run = TimeConversion(Repeated(unit, n));
        allCompleted = allCompleted && run.outcome == RunOutcome::Completed && run.documentClosed &&
                       run.reachedTheEnd;
        return run.us;
    };
    VerifyLinearTime(convert, size / SizeDivisor);
    QVERIFY2(allCompleted, "a run stopped before its last line or left its document open");
}

// The same inputs and those that only the modern page's rules read closely:
// addresses of every shape, overstrike, controls and combining marks.
void TestPathological::modernPageTakesLinearTime_data() {
    engineTakesLinearTime_data();
    const QString crlf = QStringLiteral("\r\n");
    QTest::newRow("one line of www. addresses") << QStringLiteral("www.a.org/(x) ") << 2 * MB;
    QTest::newRow("one line of opening parentheses after a scheme")
        << QStringLiteral("http://a.org/") + QString(64, u'(') << 2 * MB;
    QTest::newRow("one endless address")
        << QStringLiteral("http://a.org/") + QString(64, u'x') << 2 * MB;
    QTest::newRow("one line of closing parentheses and dots")
        << QStringLiteral("http://a.org/x).).)") << 2 * MB;
    QTest::newRow("one line of schemes without hosts") << QStringLiteral("http:// ") << 2 * MB;
    QTest::newRow("addresses cut at every line end")
        << QStringLiteral("see (https://") + crlf + QStringLiteral("www.a.org/p/") + crlf << MB;
    QTest::newRow("one line of overstrike") << QStringLiteral("B\bB_\bu") << 2 * MB;
    QTest::newRow("one line of controls") << QStringLiteral("\x01\x1b\x7f") << 2 * MB;
    QTest::newRow("one line of combining marks") << QStringLiteral("e\u0301\u0323") << 2 * MB;
    QTest::newRow("one line of replacements") << QStringLiteral("<(c)--\"") << 2 * MB;
    QTest::newRow("lines of no-break spaces between blank lines")
        << crlf + QStringLiteral("\u00A0\u00A0 ") + crlf << MB;
}

void TestPathological::modernPageTakesLinearTime() {
    QFETCH(QString, unit);
    QFETCH(qsizetype, size);
    bool allCompleted = true;
    const auto convert = [&](qsizetype n) {
        const TimedRun run = TimeConversion(Repeated(unit, n), PageStyleModern);
        allCompleted = allCompleted && run.outcome == RunOutcome::Completed && run.documentClosed &&
                       run.reachedTheEnd;
        return run.us;
    };
    VerifyLinearTime(convert, size / SizeDivisor);
    QVERIFY2(allCompleted, "a run stopped before its last line or left its document open");
}

void TestPathological::rtfReaderTakesLinearTime_data() {
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<qsizetype>("size");
    // Groups nested just within the reader's limit, over and over.
    const QByteArray deep = QByteArray(480, '{') + "deep\\par" + QByteArray(480, '}');
    QTest::newRow("deep nesting") << deep << 4 * MB;
    QTest::newRow("many small groups") << QByteArray("{\\b bold}{\\i italic}\\par ") << 4 * MB;
    QTest::newRow("escapes and unicode")
        << QByteArray("\\uc1\\u8364?\\'e9\\uc2\\u1046\\'80\\'80\\tab ") << 4 * MB;
    QTest::newRow("skipped destinations")
        << QByteArray("{\\*\\generator x}{\\pict\\bin4 {{{{}text\\par ") << 4 * MB;
    QTest::newRow("plain text") << QByteArray("just words, no markup ") << 4 * MB;
}

void TestPathological::rtfReaderTakesLinearTime() {
    QFETCH(QByteArray, unit);
    QFETCH(qsizetype, size);
    bool allRead = true;
    const auto read = [&](qsizetype n) {
        const QByteArray rtf = "{\\rtf1\\ansi " + unit.repeated(n / unit.size() + 1) + "}";
        const ProcessorTimer timer;
        const QString text = RtfToPlainText(rtf);
        const qint64 us = timer.ElapsedUs();
        allRead = allRead && !text.isEmpty();
        return us;
    };
    VerifyLinearTime(read, size / SizeDivisor);
    QVERIFY2(allRead, "a document gave no text");
}

void TestPathological::convertCommandSurvivesBinaryFiles_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    // The marker comes after most of the NULs, so it arrives only when nothing
    // stops reading at the first one. Rich text that does not read is read as
    // plain text, so the marker arrives from those files too.
    const QByteArray marker = "\r\nMARKER AFTER THE NULS\r\n";
    const QByteArray binary = RandomBytes(MB / SizeDivisor, 8) + marker + RandomBytes(64, 9);
    QTest::newRow("binary as .txt") << "random.txt" << binary;
    QTest::newRow("binary as .bin") << "random.bin" << binary;
    QByteArray unclosed = RandomBytes(MB / SizeDivisor, 10);
    unclosed.replace('}', '{'); // the opening group can never close
    QTest::newRow("binary after an RTF opening")
        << "random.rtf" << QByteArray("{\\rtf1\\ansi " + unclosed + marker);
    QTest::newRow("RTF nested far too deep")
        << "deep.rtf" << QByteArray("{\\rtf1" + QByteArray(1000000 / SizeDivisor, '{') + marker);
}

void TestPathological::convertCommandSurvivesBinaryFiles() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString source = folder.filePath(fileName);
    const QString page = folder.filePath(QFileInfo(fileName).completeBaseName() + ".html");
    WriteBytes(source, bytes);
    const QString settings = folder.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(settings));

    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), settings,
                     QStringLiteral("--quiet"), source});
    QVERIFY2(r.exitCode != -1, "quillmar crashed or hung");
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QByteArray html = ReadBytes(page);
    QVERIFY(IsValidUtf8(html));
    QVERIFY(html.contains("MARKER AFTER THE NULS"));
    QVERIFY(html.endsWith("</html>\r\n"));
}

QTEST_GUILESS_MAIN(TestPathological)
#include "test_pathological.moc"
