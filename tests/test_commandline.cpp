// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as people who script converters use it: GNU option forms,
// standard input, encodings, wildcards in folder names, and no display.
#include "support/quillmarprocess.h"

#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar::testing;

namespace {

// Runs the real program as a child process and checks what a caller sees: exit status, both output
// streams, the pages and the library page in the settings folder. Before each test or data row,
// init makes a fresh folder, the test fills it with inputs, and RunQuillmar or this wrapper, which
// adds input and environment changes, starts the program. The tests then compare whole messages or
// search the written files for markup. Across them, status 0 goes with success or a mere warning,
// 1 with a run that converted but could not write or read something, and 2 with a run that could
// not start its work.
ProcessResult RunWithInput(const QStringList &arguments, const QByteArray &input,
                           const QStringList &unset = {}, const QStringList &set = {}) {
    ProcessSetup setup;
    setup.input = input;
    setup.unsetEnvironment = unset;
    setup.setEnvironment = set;
    return RunQuillmar(arguments, setup);
}

} // namespace

// The tests share no files: all paths go through Path() or Settings(), which lie in the folder of
// the current test or row. The _data slots must keep the name of their test plus that suffix,
// since Qt Test pairs them by name.
class TestCommandLine : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole run, removed with its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Set anew by init, so it is not yet the folder of a row while the _data function of that test
    // runs.
    QString m_work;

    QString Path(const QString &name) const { return m_work + u'/' + name; }
    // init does not create this folder. Tests that need something special in it, such as a
    // library.html that is a folder, make it themselves before the run.
    QString Settings() const { return m_work + QStringLiteral("/settings"); }

private slots:
    void init();
    void optionForms_data();
    void optionForms();
    void usageErrorsConvertNothing_data();
    void usageErrorsConvertNothing();
    void messagesNameFilesAsTyped_data();
    void messagesNameFilesAsTyped();
    void standardInputToStandardOutput();
    void pipedInputWithoutAPatternIsConverted_data();
    void pipedInputWithoutAPatternIsConverted();
    void standardInputToAFileAddsALibraryRow();
    void batchAddsOneLibraryRowPerFileInNameOrder();
    void batchReportsALibraryPageItCannotUpdate();
    void jobsGiveWhatOneAtATimeGives_data();
    void jobsGiveWhatOneAtATimeGives();
    void longFirstLinesTitleTheirOwnPages_data();
    void longFirstLinesTitleTheirOwnPages();
    void encodingOptionReadsEveryInputInIt();
    void wildcardsInFolderNames();
    void existingNamesAreLiteral_data();
    void existingNamesAreLiteral();
    void escapedWildcardsInFolderNames();
    void pagesOfTheBatchAreNoInputs();
    void noDisplayExplainsTheHeadlessWay();
    void missingPlatformPluginIsNamed_data();
    void missingPlatformPluginIsNamed();
    void windowModuleMissingIsSaid();
    void conversionLoadsNoGraphicalLibrary();
    void helpListsEveryOption();
    void binaryFileIsConvertedWithAWarning();
    void doubleDashEndsTheOptions();
};

// Qt Test calls this before each test function and again before each data row, so no row finds the
// pages or library rows of another.
void TestCommandLine::init() {
    QVERIFY(m_dir.isValid());
    // The function's name and the row's tag are joined without a separator, with spaces as
    // underscores: the row "separate values" of optionForms works in "optionFormsseparate_values".
    // Without data the tag is null and adds nothing. Two rows with the same tag would share a
    // folder.
    m_work = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                            QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    QVERIFY(QDir().mkpath(m_work));
}

// Every form writes the page of in.txt to out.html with the settings in Settings().
void TestCommandLine::optionForms_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("quiet"); // no "SOURCE -> OUTPUT" line
    // Placeholders, because the folder of a row does not exist yet when the rows are made;
    // optionForms puts the real paths in.
    const QString in = QStringLiteral("@in");
    const QString out = QStringLiteral("@out");
    const QString settings = QStringLiteral("@settings");
    QTest::newRow("separate values")
        << QStringList{"--convert", "--output", out, "--settings-dir", settings, in} << false;
    QTest::newRow("attached values")
        << QStringList{"--convert", "--output=" + out, "--settings-dir=" + settings, in} << false;
    QTest::newRow("short attached")
        << QStringList{"--convert", "-o" + out, "--settings-dir", settings, in} << false;
    QTest::newRow("options after the pattern")
        << QStringList{"--convert", in, "-o", out, "--settings-dir", settings} << false;
    // --convert need not come first: the options before it are still taken as options of a
    // conversion.
    QTest::newRow("--convert after other options")
        << QStringList{"-o", out, "--settings-dir", settings, "--convert", in} << false;
    QTest::newRow("encoding option")
        << QStringList{"--convert", "--encoding=utf-8", "-o", out, "--settings-dir", settings, in}
        << false;
    QTest::newRow("jobs option") << QStringList{"--convert", "--jobs",         "3",      "-o",
                                                out,         "--settings-dir", settings, in}
                                 << false;
    QTest::newRow("jobs short attached")
        << QStringList{"--convert", "-j2", "-o", out, "--settings-dir=" + settings, in} << false;
    // In a cluster, q is a flag and j takes what is left of the word, so -qj2 means quiet with 2
    // jobs.
    QTest::newRow("clustered flag and value")
        << QStringList{"--convert", "-qj2", "-o", out, "--settings-dir", settings, in} << true;
    // Nothing follows the o in its word, so its value is the next argument.
    QTest::newRow("clustered flag and output taking the next word")
        << QStringList{"--convert", "-qo", out, "--settings-dir", settings, in} << true;
    // A repeated flag does no harm, and the o takes the rest of the word as the path.
    QTest::newRow("clustered flags and attached output")
        << QStringList{"--convert", "-qqo" + out, "--settings-dir", settings, in} << true;
    QTest::newRow("clustered after the pattern")
        << QStringList{"--convert", "--settings-dir", settings, in, "-qo", out} << true;
}

void TestCommandLine::optionForms() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, quiet);
    WriteBytes(Path(QStringLiteral("in.txt")), "A title\n");
    // The replacement works inside each argument, not only on whole ones, so it also fills in
    // "--output=@out" and "-o@out".
    arguments.replaceInStrings(QStringLiteral("@in"), Path(QStringLiteral("in.txt")));
    arguments.replaceInStrings(QStringLiteral("@out"), Path(QStringLiteral("out.html")));
    arguments.replaceInStrings(QStringLiteral("@settings"), Settings());
    const ProcessResult r = RunQuillmar(arguments);
    // Comes before the exit status, because QCOMPARE leaves the test at the first mismatch and the
    // program's own message then tells why the run failed.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.isEmpty(), quiet);
    // The page must be at the name given with the output option. The default name would be
    // in.html, so an option that was ignored shows up here.
    QVERIFY(ReadBytes(Path(QStringLiteral("out.html"))).contains("<H1>A title</H1>"));
    // The library page appears in the given folder only if the settings option was understood in
    // the form of this row.
    QVERIFY(QFileInfo::exists(Settings() + QStringLiteral("/library.html")));
}

// Each message is compared as the start of the error output, so a row may give just the part that
// matters, such as "--jobs needs a number".
void TestCommandLine::usageErrorsConvertNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option before a file")
        << QStringList{"--convert", "--fast", "a.txt"} << "quillmar: unknown option --fast";
    // The file stands before the bad option, so the whole command line has to be checked before
    // the first conversion begins.
    QTest::newRow("unknown option after a file")
        << QStringList{"--convert", "a.txt", "-x"} << "quillmar: unknown option -x";
    QTest::newRow("missing value")
        << QStringList{"--convert", "a.txt", "--output"} << "quillmar: --output needs a value";
    // An empty value is reported under the long name even when -o was typed, while a value that is
    // missing altogether is reported under the name as typed, as the row with -j shows.
    QTest::newRow("empty output name") << QStringList{"--convert", "a.txt", "-o", ""}
                                       << "quillmar: --output needs a name, not an empty one";
    QTest::newRow("empty attached output name")
        << QStringList{"--convert", "--output=", "a.txt"}
        << "quillmar: --output needs a name, not an empty one";
    QTest::newRow("empty settings folder")
        << QStringList{"--convert", "--settings-dir=", "a.txt"}
        << "quillmar: --settings-dir needs a name, not an empty one";
    QTest::newRow("unknown encoding") << QStringList{"--convert", "--encoding", "no-such", "a.txt"}
                                      << "quillmar: unknown encoding no-such";
    QTest::newRow("unknown page style") << QStringList{"--convert", "--style", "fancy", "a.txt"}
                                        << "quillmar: unknown page style fancy (classic or modern)";
    // Style names are matched with their case, so "Modern" is not "modern".
    QTest::newRow("page style in capitals") << QStringList{"--convert", "--style=Modern", "a.txt"}
                                            << "quillmar: unknown page style Modern";
    QTest::newRow("style without a value")
        << QStringList{"--convert", "a.txt", "--style"} << "quillmar: --style needs a value";
    QTest::newRow("unknown structure") << QStringList{"--convert", "--structure", "smart", "a.txt"}
                                       << "quillmar: unknown structure smart (classic or auto)";
    QTest::newRow("structure without a value") << QStringList{"--convert", "a.txt", "--structure"}
                                               << "quillmar: --structure needs a value";
    // A locale name as found in LANG is not a language tag: it has an underscore and an encoding
    // after a dot.
    QTest::newRow("language that is no tag")
        << QStringList{"--convert", "--lang", "en_US.UTF-8", "a.txt"}
        << "quillmar: not a language tag: en_US.UTF-8";
    // The value is refused for its quote and angle bracket, and the message repeats it unchanged.
    QTest::newRow("language with markup") << QStringList{"--convert", "--lang=en\"><b", "a.txt"}
                                          << "quillmar: not a language tag: en\"><b";
    // Zero lies just below the allowed range of 1 to 256.
    QTest::newRow("no jobs") << QStringList{"--convert", "--jobs", "0", "a.txt"}
                             << "quillmar: --jobs needs a number from 1 to 256, not 0";
    QTest::newRow("jobs that are no number")
        << QStringList{"--convert", "--jobs=two", "a.txt"} << "quillmar: --jobs needs a number";
    QTest::newRow("jobs without a value")
        << QStringList{"--convert", "a.txt", "-j"} << "quillmar: -j needs a value";
    // Without --convert the arguments are those of the window, which knows no --quiet.
    QTest::newRow("option without --convert")
        << QStringList{"--quiet"} << "quillmar: --quiet is no option of the window";
    // The j takes everything after it, so the q is no flag here but part of the value "2q", which
    // is no number.
    QTest::newRow("value letter takes the rest of the cluster")
        << QStringList{"--convert", "-j2q", "a.txt"}
        << "quillmar: --jobs needs a number from 1 to 256, not 2q";
    // The message names the one letter that is wrong, not the whole cluster.
    QTest::newRow("unknown letter in a cluster")
        << QStringList{"--convert", "-qx", "a.txt"} << "quillmar: unknown option -x";
    // A dash inside a cluster is looked up like a letter, which gives "--" as its name. The
    // message adds the whole word, because "--" alone would look like the end of the options.
    QTest::newRow("dash in a cluster")
        << QStringList{"--convert", "-q-", "a.txt"} << "quillmar: unknown option -- in -q-";
    // Only at a terminal is a missing pattern an error. With piped input the same command converts
    // what it reads, as pipedInputWithoutAPatternIsConverted checks.
    QTest::newRow("no pattern at a terminal")
        << QStringList{"--convert", "-q"} << "quillmar: --convert needs at least one file";
}

void TestCommandLine::usageErrorsConvertNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The file has to exist, so that a run which passed over the error would write a.html and be
    // caught by the last check.
    WriteBytes(Path(QStringLiteral("a.txt")), "Text\n");
    ProcessSetup setup;
    // The rows name a.txt without a folder, so the program must start where that file lies.
    setup.workingFolder = m_work;
    setup.inChild = TerminalAsStandardInput; // as typed by a person
    const ProcessResult r = RunQuillmar(arguments, setup);
    // Status 2 stands for a command that was refused, unlike 1, which the other tests expect after
    // a conversion that went partly wrong.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
    // One line of its own and where the rest is, not the whole help.
    const QStringList lines = r.err.split(u'\n');
    // Two lines that both end in a line break split into three parts, the last one empty. A longer
    // message or a missing final line break changes the count or that last part.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], QStringLiteral("Try 'quillmar --help' for more information."));
    QCOMPARE(lines[2], QString());
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("a.html"))));
}

// Each message starts with the program's name and names a file as it was
// typed, relative names relative, in the folder the program was started in.
void TestCommandLine::messagesNameFilesAsTyped_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("file in the current folder")
        << QStringList{"--convert", "--settings-dir", "settings", "a.txt"} << "a.txt -> a.html\n"
        << "" << 0;
    QTest::newRow("file of a sub-folder")
        << QStringList{"--convert", "--settings-dir", "settings", "sub/b.txt"}
        << "sub/b.txt -> sub/b.html\n"
        << "" << 0;
    QTest::newRow("wildcard in a sub-folder")
        << QStringList{"--convert", "--settings-dir", "settings", "s*/*.txt"}
        << "sub/b.txt -> sub/b.html\n"
        << "" << 0;
    // A name that matches nothing prints no conversion line and ends with 2.
    QTest::newRow("missing file") << QStringList{"--convert", "--settings-dir", "settings",
                                                 "no.txt"}
                                  << ""
                                  << "quillmar: no.txt: no such file\n"
                                  << 2;
    // The text is still converted and its line printed; only the status 1 and the message tell
    // that a settings file could not be read. Its path stays relative, as the folder was given.
    QTest::newRow("side file of a relative settings folder")
        << QStringList{"--convert", "--settings-dir", "broken", "a.txt"} << "a.txt -> a.html\n"
        << "quillmar: broken/change.ini: Is a directory\n"
        << 1;
    // A warning goes to the error output but leaves the status at 0.
    QTest::newRow("binary file") << QStringList{"--convert", "--settings-dir", "settings", "c.bin"}
                                 << "c.bin -> c.html\n"
                                 << "quillmar: c.bin: looks like a binary file; converted as text\n"
                                 << 0;
}

void TestCommandLine::messagesNameFilesAsTyped() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    WriteBytes(Path(QStringLiteral("a.txt")), "A text\n");
    QVERIFY(QDir().mkpath(Path(QStringLiteral("sub"))));
    WriteBytes(Path(QStringLiteral("sub/b.txt")), "Another text\n");
    // Eleven bytes are written out and the literal's own closing zero is the twelfth. The split
    // after \x7f keeps the E from being read as a hex digit.
    WriteBytes(Path(QStringLiteral("c.bin")), QByteArray("\x7f"
                                                         "ELF\x02\x01\x01\0\0\0\0",
                                                         12));
    // mkpath makes a folder named change.ini, which can be found but not read as a file; this
    // brings about the "Is a directory" message.
    QVERIFY(QDir().mkpath(Path(QStringLiteral("broken/change.ini"))));
    // Starts the program in m_work, because the names in the rows are relative and the messages
    // must repeat them that way.
    const ProcessResult r = RunQuillmar(arguments, false, m_work);
    QCOMPARE(r.err, err);
    QCOMPARE(r.out, out);
    QCOMPARE(r.exitCode, exitCode);
}

// As cmark and pandoc do: a text piped in needs no "-".
void TestCommandLine::pipedInputWithoutAPatternIsConverted_data() {
    QTest::addColumn<QStringList>("options");
    // Decides where pipedInputWithoutAPatternIsConverted looks for the result: an empty name means
    // the standard output, any other a file in the test's folder.
    QTest::addColumn<QString>("page"); // empty: standard output
    QTest::newRow("to standard output") << QStringList{} << "";
    QTest::newRow("to a file") << QStringList{"-qo", "@piped.html"} << "piped.html";
}

void TestCommandLine::pipedInputWithoutAPatternIsConverted() {
    QFETCH(QStringList, options);
    QFETCH(QString, page);
    // Here the bare @ stands for the test's folder and a slash, so "@piped.html" becomes a full
    // path while "-qo" stays as it is.
    options.replaceInStrings(QStringLiteral("@"), m_work + u'/');
    const ProcessResult r = RunWithInput(
        QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings()} +
            options,
        "Piped title\nA line of text.\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QString written = page.isEmpty() ? r.out : QString::fromUtf8(ReadBytes(Path(page)));
    QVERIFY2(written.contains(QStringLiteral("<H1>Piped title</H1>")), qPrintable(written));
    // With -q and an output file, nothing at all may reach the standard output, neither the page
    // nor a line about it.
    if (!page.isEmpty())
        QCOMPARE(r.out, QString());
}

void TestCommandLine::standardInputToStandardOutput() {
    const ProcessResult r =
        RunWithInput({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(),
                      QStringLiteral("-")},
                     "Piped title\r\nSee https://example.org/x today\r\n");
    QCOMPARE(r.exitCode, 0);
    // The page must begin with the very first character, so no "SOURCE -> OUTPUT" line may come
    // before it in the stream.
    QVERIFY(r.out.startsWith(QStringLiteral("<html>")));
    QVERIFY(r.out.contains(QStringLiteral("<H1>Piped title</H1>")));
    QVERIFY(r.out.contains(
        QStringLiteral("<a href=\"https://example.org/x\">https://example.org/x</a>")));
    // A page sent to standard output has no file a library row could link to, so the count of row
    // starts must stay 0.
    QCOMPARE(QString::fromUtf8(ReadBytes(Settings() + QStringLiteral("/library.html")))
                 .count(QStringLiteral("<tr><td><a href")),
             0);
}

// The counterpart of the test before: with a named output file the piped text gets a row. The
// input is RTF, so its format has to be told from the content, as "-" has no extension to go by.
void TestCommandLine::standardInputToAFileAddsALibraryRow() {
    const QString page = Path(QStringLiteral("piped.html"));
    const ProcessResult r = RunWithInput({QStringLiteral("--convert"), QStringLiteral("-"),
                                          QStringLiteral("--settings-dir=") + Settings(),
                                          QStringLiteral("--output=") + page},
                                         "{\\rtf1\\ansi Rich \\b title\\b0\\par}");
    QCOMPARE(r.exitCode, 0);
    // The source is shown as "-", just as it was typed.
    QCOMPARE(r.out.trimmed(), QStringLiteral("- -> ") + page);
    // The bold switch between the two words is gone from the heading, so the title is taken from
    // the text and not from the RTF source.
    QVERIFY(ReadBytes(page).contains("<H1>Rich title</H1>"));
    QVERIFY(ReadBytes(Settings() + QStringLiteral("/library.html")).contains(">piped.html<"));
}

// The rows of a batch go onto the page in few updates, yet every file gets its
// row, in the order of the names, after the rows already on the page.
void TestCommandLine::batchAddsOneLibraryRowPerFileInNameOrder() {
    // Written out of order on purpose of the test: neither the order of creation nor the order in
    // this list may decide the order of the rows.
    const QStringList names = {"b.txt", "a.txt", "c10.txt", "c2.txt"};
    for (const QString &name : names)
        WriteBytes(Path(name), "Title of " + name.toUtf8() + "\n\nSome text.\n");
    const QStringList base = {QStringLiteral("--convert"), QStringLiteral("-q"),
                              QStringLiteral("--settings-dir"), Settings()};
    // A first run with b.txt alone puts one row on the page, which the batch must keep in its
    // place at the top.
    QCOMPARE(RunQuillmar(base + QStringList{Path(QStringLiteral("b.txt"))}).exitCode, 0);
    const ProcessResult r = RunQuillmar(base + QStringList{Path(QStringLiteral("*.txt"))});
    QCOMPARE(r.exitCode, 0);
    const QString page = QString::fromUtf8(ReadBytes(Settings() + QStringLiteral("/library.html")));
    QStringList order;
    // Collects the titles in page order. The searched text is 10 characters long, so with a match
    // at 100 and the next "<" at 115 the name starts at 110 and is 115 - 100 - 10 = 5 characters,
    // as in "b.txt".
    for (qsizetype at = page.indexOf(u">Title of "); at >= 0;
         at = page.indexOf(u">Title of ", at + 1))
        order.append(page.mid(at + 10, page.indexOf(u'<', at) - at - 10));
    // The first b.txt is the row of the earlier run; converting the file again adds a row and
    // replaces none. c10 comes before c2 because names are compared character by character and "1"
    // sorts before "2".
    QCOMPARE(order, QStringList({"b.txt", "a.txt", "b.txt", "c10.txt", "c2.txt"}));
    // The first table end must come after the last title, so new rows go inside the table and not
    // behind it.
    QVERIFY(page.indexOf(u"</table><br><hr>") > page.lastIndexOf(u">Title of "));
}

void TestCommandLine::batchReportsALibraryPageItCannotUpdate() {
    WriteBytes(Path(QStringLiteral("a.txt")), "A\n");
    WriteBytes(Path(QStringLiteral("b.txt")), "B\n");
    // A folder in the place of library.html cannot be written as a file, so the update of the
    // library has to fail.
    QVERIFY(QDir().mkpath(Settings() + QStringLiteral("/library.html")));
    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(),
                     Path(QStringLiteral("*.txt"))});
    // The failed library costs only the status: the message names library.html and both pages are
    // still written.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("library.html")), qPrintable(r.err));
    QVERIFY(QFileInfo::exists(Path(QStringLiteral("a.html"))));
    QVERIFY(QFileInfo::exists(Path(QStringLiteral("b.html"))));
}

// Files converted side by side give the pages, the library rows, the printed
// lines and the exit status of a conversion one at a time, all in name order,
// also when some files fail or warn.
void TestCommandLine::jobsGiveWhatOneAtATimeGives_data() {
    QTest::addColumn<QString>("jobs");
    QTest::newRow("two") << QStringLiteral("2");
    // 40 jobs for 24 files, so some jobs have nothing to do.
    QTest::newRow("more jobs than files") << QStringLiteral("40");
}

void TestCommandLine::jobsGiveWhatOneAtATimeGives() {
    QFETCH(QString, jobs);
    // Fills a folder with the same 24 files each time, so two runs differ only in their number of
    // jobs.
    const auto fill = [](const QString &folder) {
        QVERIFY(QDir().mkpath(folder));
        // The line count follows i % 5: doc04 has 16000 lines of text while doc05 right after it
        // has none.
        for (int i = 0; i < 24; ++i) {
            QByteArray text = "Document " + QByteArray::number(i) + "\n\n";
            // Sizes differ widely, so that later files are often done first.
            for (int line = 0; line < (i % 5) * 4000; ++line)
                text += "A line of text, see http://example.org/" + QByteArray::number(line) + "\n";
            // Numbers are padded to two digits, as in doc03, so that the order by name is also the
            // order by number.
            WriteBytes(folder + QStringLiteral("/doc%1.txt").arg(i, 2, 10, QChar(u'0')), text);
        }
        // A page that cannot be written, and a file that warns.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/doc05.html")));
        // The split keeps the b of "binary" out of the hex escape before it.
        const char binary[] = "MZ\0\0\x01\x02"
                              "binary";
        // Replaces the text the loop wrote. The length is given because the bytes contain NULs, at
        // which a plain string would end after "MZ", and the minus 1 drops the literal's closing
        // zero.
        WriteBytes(folder + QStringLiteral("/doc07.txt"), QByteArray(binary, sizeof binary - 1));
    };
    // All that a caller can see of one batch, kept together so that two batches can be compared
    // part by part.
    struct Run {
        ProcessResult result;
        QString library;
        QStringList pages;
    };
    // Each run gets its own input and settings folder, so the second finds no pages or library
    // rows of the first.
    const auto run = [&](const QString &name, const QString &jobCount) {
        const QString folder = Path(name);
        const QString settings = folder + QStringLiteral("-settings");
        fill(folder);
        Run r;
        r.result = RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--jobs"), jobCount,
                                QStringLiteral("--settings-dir"), settings,
                                folder + QStringLiteral("/*.txt")});
        // The two runs work in folders with different names, so the path is replaced by one word
        // before the outputs are compared. The settings folder begins with the same path and is
        // covered as well.
        r.result.out.replace(folder, QStringLiteral("FOLDER"));
        r.result.err.replace(folder, QStringLiteral("FOLDER"));
        // A sample's own line breaks become CR LF when a later update rewrites
        // the page, which depends on timing alone; the rows are compared without.
        r.library = QString::fromUtf8(ReadBytes(settings + QStringLiteral("/library.html")))
                        .replace(folder, QStringLiteral("FOLDER"))
                        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (int i = 0; i < 24; ++i)
            r.pages.append(QString::fromUtf8(
                ReadBytes(folder + QStringLiteral("/doc%1.html").arg(i, 2, 10, QChar(u'0')))));
        return r;
    };
    // The run with one job is the reference. Its own results are checked first, since two runs
    // that fail alike would also be equal.
    const Run one = run(QStringLiteral("one"), QStringLiteral("1"));
    const Run many = run(QStringLiteral("many"), jobs);
    // The page of doc05 cannot be written, which makes the status 1; the warning about doc07 alone
    // would not.
    QCOMPARE(one.result.exitCode, 1);
    QVERIFY2(one.result.err.contains(QStringLiteral("doc05")), qPrintable(one.result.err));
    QVERIFY2(one.result.err.contains(QStringLiteral("binary")), qPrintable(one.result.err));
    // 24 files less doc05 give 23 lines, and the library below has 23 rows for the same reason.
    // The binary file is counted, as it is converted in spite of its warning.
    QCOMPARE(one.result.out.count(QStringLiteral(" -> ")), 23);
    QCOMPARE(many.result.exitCode, one.result.exitCode);
    QCOMPARE(many.result.out, one.result.out);
    QCOMPARE(many.result.err, one.result.err);
    QCOMPARE(many.library, one.library);
    QCOMPARE(one.library.count(QStringLiteral("<tr><td><a href")), 23);
    // QVERIFY2 prints just the number of the differing document, where QCOMPARE would print from
    // pages of many thousand lines.
    for (int i = 0; i < 24; ++i)
        QVERIFY2(many.pages[i] == one.pages[i], qPrintable(QString::number(i)));
}

// A long first line is the title of its page and of its library row without
// being copied; each page of a batch still gets its own title and sample.
void TestCommandLine::longFirstLinesTitleTheirOwnPages_data() {
    QTest::addColumn<QString>("jobs");
    QTest::newRow("one at a time") << QStringLiteral("1");
    QTest::newRow("side by side") << QStringLiteral("2");
}

void TestCommandLine::longFirstLinesTitleTheirOwnPages() {
    QFETCH(QString, jobs);
    // Long enough that a title cut or mixed up between files would show, with a different letter
    // in each of the two long lines to tell them apart.
    const QByteArray wholeLine = QByteArray("Only ") + QByteArray(300'000, 'a') + " line";
    const QByteArray firstLine = QByteArray("First ") + QByteArray(100'000, 'b') + " line";
    // The whole file is one line without a line break, and the spaces around it must not appear in
    // the title or heading.
    WriteBytes(Path(QStringLiteral("a.txt")), "  " + wholeLine + " ");
    // A short title between the two long ones shows whether anything of a neighbour's title is
    // carried over.
    WriteBytes(Path(QStringLiteral("b.txt")), "Short title\nbody of b\n");
    WriteBytes(Path(QStringLiteral("c.txt")), firstLine + "\nrest of c\n");
    const ProcessResult r = RunQuillmar(
        {QStringLiteral("--convert"), QStringLiteral("-q"), QStringLiteral("--jobs"), jobs,
         QStringLiteral("--settings-dir"), Settings(), Path(QStringLiteral("*.txt"))});
    QCOMPARE(r.exitCode, 0);
    const QByteArray a = ReadBytes(Path(QStringLiteral("a.html")));
    QVERIFY(a.contains("<title>" + wholeLine + "</title>"));
    QVERIFY(a.contains("<H1>" + wholeLine + "</H1>"));
    // Once in the title and once in the heading: the line may not come a third time as body text.
    QCOMPARE(a.count(wholeLine), 2);
    const QByteArray b = ReadBytes(Path(QStringLiteral("b.html")));
    QVERIFY(b.contains("<title>Short title</title>"));
    QVERIFY(b.contains("<H1>Short title</H1>"));
    const QByteArray c = ReadBytes(Path(QStringLiteral("c.html")));
    QVERIFY(c.contains("<title>" + firstLine + "</title>"));
    const QString library =
        QString::fromUtf8(ReadBytes(Settings() + QStringLiteral("/library.html")));
    const QString ellipsis = QStringLiteral("\u2026");
    // The library shortens what the page shows in full: 5 characters of "Only ", 294 letters and
    // the ellipsis make 300.
    QVERIFY(library.contains(QStringLiteral("<td>Only ") + QString(294, u'a') + ellipsis +
                             QStringLiteral("</td>")));
    QVERIFY(library.contains(QStringLiteral("<td>Short title</td>")));
    // The same limit with a longer first word: 6 + 293 + 1 = 300.
    QVERIFY(library.contains(QStringLiteral("<td>First ") + QString(293, u'b') + ellipsis +
                             QStringLiteral("</td>")));
    // The sample of the third file starts in its own second line, so the long title has not used
    // it up.
    QVERIFY(library.contains(QStringLiteral("rest of c")));
}

void TestCommandLine::encodingOptionReadsEveryInputInIt() {
    // "Привет" in KOI8-R, which detection would read as the legacy code page.
    WriteBytes(Path(QStringLiteral("koi.txt")), "\xF0\xD2\xC9\xD7\xC5\xD4\n");
    const ProcessResult r = RunQuillmar(
        {QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(),
         QStringLiteral("--encoding"), QStringLiteral("koi8-r"), Path(QStringLiteral("koi.txt"))});
    QCOMPARE(r.exitCode, 0);
    // The page is read as UTF-8 here, so the option sets how the input is read and not how the
    // page is written.
    QVERIFY(QString::fromUtf8(ReadBytes(Path(QStringLiteral("koi.html"))))
                .contains(QStringLiteral("<H1>Привет</H1>")));
}

void TestCommandLine::wildcardsInFolderNames() {
    // books/three has no in.txt and other/one lies outside books, so each pattern has something it
    // must pass over.
    for (const char *folder : {"books/one", "books/two", "books/three", "other/one"})
        QVERIFY(QDir(m_work).mkpath(QLatin1String(folder)));
    WriteBytes(Path(QStringLiteral("books/one/in.txt")), "One\n");
    WriteBytes(Path(QStringLiteral("books/two/in.txt")), "Two\n");
    WriteBytes(Path(QStringLiteral("books/three/other.txt")), "Three\n");
    WriteBytes(Path(QStringLiteral("other/one/in.txt")), "Other\n");
    // The second pattern matches books/three/other.txt, its capital extension notwithstanding, and
    // also books/two/in.txt, which the first pattern has already found.
    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(),
                     QStringLiteral("books/*/in.txt"), QStringLiteral("b?oks/t*/*.TXT")},
                    false, m_work);
    QCOMPARE(r.exitCode, 0);
    // Files come in the order of the patterns, which is why "three" follows "two", and a file that
    // both patterns match is converted once.
    QCOMPARE(r.out.split(u'\n', Qt::SkipEmptyParts),
             QStringList({"books/one/in.txt -> books/one/in.html",
                          "books/two/in.txt -> books/two/in.html",
                          "books/three/other.txt -> books/three/other.html"}));
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("other/one/in.html"))));
}

// Beside names that a wildcard would also match: an argument that
// names an existing file converts that file alone, and \* or \? match the
// character itself. The other pages stay as they were.
void TestCommandLine::existingNamesAreLiteral_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("converted"); // the sources, by name
    QTest::addColumn<int>("exitCode");
    // Read as a wildcard, this name would match all four sources; as the file exists, only that
    // one is converted.
    QTest::newRow("existing name with a star is that file")
        << "a*b.txt" << QStringList{"a*b.txt"} << 0;
    QTest::newRow("existing name with a question mark is that file")
        << "a?b.txt" << QStringList{"a?b.txt"} << 0;
    // The pattern the program gets is a\*b.* with one backslash. Its open extension also fits the
    // earlier page a*b.html, which is no input because this batch writes it.
    QTest::newRow("escaped star matches only a star") << "a\\*b.*" << QStringList{"a*b.txt"} << 0;
    QTest::newRow("escaped question mark matches only a question mark")
        << "a\\?b.t?t" << QStringList{"a?b.txt"} << 0;
    // The expected order is that of the character codes: "*" comes before "?", and both before the
    // letters.
    QTest::newRow("star still matches all")
        << "a*b.t?t" << QStringList{"a*b.txt", "a?b.txt", "aXb.txt", "aYYb.txt"} << 0;
    // aYYb.txt is left out, since it has two characters where the question mark allows one.
    QTest::newRow("question mark still matches one character")
        << "a?b.t*" << QStringList{"a*b.txt", "a?b.txt", "aXb.txt"} << 0;
    // An escaped star that finds no such name is an error like any missing file, with status 2 and
    // no output.
    QTest::newRow("escaped star, no such name") << "x\\*.txt" << QStringList{} << 2;
}

void TestCommandLine::existingNamesAreLiteral() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, converted);
    QFETCH(int, exitCode);
    const QStringList sources{"a*b.txt", "a?b.txt", "aXb.txt", "aYYb.txt"};
    for (const QString &source : sources) {
        // Each text consists of its own file name, so the title of a page tells which source it
        // was made from.
        WriteBytes(Path(source), source.toUtf8() + "\n");
        // Every source has a page beforehand, so a page that should not have been touched can be
        // told from a new one.
        WriteBytes(Path(QString(source).replace(QStringLiteral(".txt"), QStringLiteral(".html"))),
                   "an earlier page");
    }
    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(),
                     QStringLiteral("--"), pattern},
                    false, m_work);
    QCOMPARE(r.exitCode, exitCode);
    QStringList lines;
    for (const QString &source : converted)
        lines.append(source + QStringLiteral(" -> ") +
                     QString(source).replace(QStringLiteral(".txt"), QStringLiteral(".html")));
    // The names as they were typed: relative to the current folder.
    QCOMPARE(r.out.split(u'\n', Qt::SkipEmptyParts), lines);
    for (const QString &source : sources) {
        const QString page = QString::fromUtf8(ReadBytes(
            Path(QString(source).replace(QStringLiteral(".txt"), QStringLiteral(".html")))));
        // Checks both directions at once: a converted source must have its new title and any other
        // must not have it.
        QCOMPARE(page.contains(QStringLiteral("<title>") + source + QStringLiteral("</title>")),
                 converted.contains(source));
    }
}

// Escapes hold in the folder part too: "a\*b/*" lists the folder a*b only.
void TestCommandLine::escapedWildcardsInFolderNames() {
    // aXb would match if the backslash were dropped and the star worked as a wildcard, so its page
    // must not appear.
    for (const char *folder : {"a*b", "aXb"})
        QVERIFY(QDir(m_work).mkpath(QLatin1String(folder)));
    WriteBytes(Path(QStringLiteral("a*b/in.txt")), "Star\n");
    WriteBytes(Path(QStringLiteral("aXb/in.txt")), "Letter\n");
    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(),
                     QStringLiteral("a\\*b/*.txt")},
                    false, m_work);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.trimmed(), QStringLiteral("a*b/in.txt -> a*b/in.html"));
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("aXb/in.html"))));
}

// "notes.*" matches the text and also the page written from it earlier. Taking the page as an
// input would convert the batch's own output, so only notes.txt may be listed.
void TestCommandLine::pagesOfTheBatchAreNoInputs() {
    WriteBytes(Path(QStringLiteral("notes.txt")), "Notes\n");
    WriteBytes(Path(QStringLiteral("notes.html")), "<html>an earlier page</html>");
    WriteBytes(Path(QStringLiteral("alone.html")), "<html>no text of its own</html>");
    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(),
                     QStringLiteral("notes.*")},
                    false, m_work);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.trimmed(), QStringLiteral("notes.txt -> notes.html"));
    // The earlier page was left out as an input but is still overwritten as the output.
    QVERIFY(ReadBytes(Path(QStringLiteral("notes.html"))).contains("<H1>Notes</H1>"));
}

// QT_QPA_PLATFORM is removed too, because a value such as offscreen would let the window start
// without a display. DISPLAY is set but empty, which must count as no display.
void TestCommandLine::noDisplayExplainsTheHeadlessWay() {
    const ProcessResult r =
        RunWithInput({}, {}, {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("WAYLAND_DISPLAY")},
                     {QStringLiteral("DISPLAY=")});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err, QStringLiteral("quillmar: no display; use quillmar --convert FILE... to "
                                   "convert without a window\n"));
}

// A platform plugin that is not installed is no missing display: the message
// names the plugin and the package that holds it; Qt may go on with the next
// platform of the list.
void TestCommandLine::missingPlatformPluginIsNamed_data() {
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<QString>("plugin");   // the file Qt would load
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("Wayland") << "wayland"
                             << "libqwayland-generic.so"
                             << "quillmar: the Qt platform plugin \"wayland\" is not installed; "
                                "install the package qt6-wayland\n"
                             << 2;
    QTest::newRow("a plugin of no known package")
        << "nosuchplatform"
        << "libqnosuchplatform.so"
        << "quillmar: the Qt platform plugin \"nosuchplatform\" is not installed\n"
        << 2;
    // Qt tries the platforms between semicolons in turn: the first is missing and reported, the
    // second starts, so the status is 0 although the message was printed.
    QTest::newRow("another platform after it")
        << "nosuchplatform;offscreen"
        << "libqnosuchplatform.so"
        << "quillmar: the Qt platform plugin \"nosuchplatform\" is not installed\n"
        << 0;
}

void TestCommandLine::missingPlatformPluginIsNamed() {
    QFETCH(QString, platform);
    QFETCH(QString, plugin);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    // Where the plugin is installed the message would rightly not appear, so the row is skipped
    // instead of failing on such a machine.
    if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platforms/") + plugin))
        QSKIP("the plugin is installed here");
    const ProcessResult r = RunWithInput({}, {}, {},
                                         {QStringLiteral("QT_QPA_PLATFORM=") + platform,
                                          QStringLiteral("QUILLMAR_TEST_PRINT_PREVIEW=1"),
                                          QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")});
    QCOMPARE(r.exitCode, exitCode);
    // When a later platform starts, the running window may print more after the message, so only
    // the beginning is compared. When none starts, the message must be all there is.
    if (exitCode == 0)
        QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
    else
        QCOMPARE(r.err, message);
}

// A copy of the program without its window module still converts, and its
// window says what is missing instead of failing silently.
void TestCommandLine::windowModuleMissingIsSaid() {
    const QString program = Path(QStringLiteral("alone/quillmar"));
    QVERIFY(QDir().mkpath(Path(QStringLiteral("alone"))));
    // Copies only the executable, so the folder has no quillmar-window.so beside it. QFile::copy
    // also takes over the permissions, so the copy can be started.
    QVERIFY(QFile::copy(QStringLiteral(QUILLMAR_EXECUTABLE), program));
    ProcessSetup setup;
    // With the offscreen platform a missing display cannot be the reason for the failure, which
    // leaves the missing module.
    setup.setEnvironment = {QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    const ProcessResult window = RunProcess(program, {}, setup);
    QCOMPARE(window.exitCode, 2);
    // The path in the message shows that the module is looked for in the folder of the program
    // that was started, not where it was built.
    QCOMPARE(window.err, QStringLiteral("quillmar: the window cannot start: ") +
                             Path(QStringLiteral("alone/quillmar-window.so")) +
                             QStringLiteral(": No such file or directory\n"));

    // The same copy in the same environment must still convert, so the module may be loaded only
    // for the window.
    const QString text = Path(QStringLiteral("alone/text.txt"));
    WriteBytes(text, "Some words.\n");
    const ProcessResult converted = RunProcess(
        program, {QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(), text},
        setup);
    QCOMPARE(converted.exitCode, 0);
    QVERIFY(QFileInfo::exists(Path(QStringLiteral("alone/text.html"))));
}

// Loading the graphical libraries costs a conversion more than converting a
// small file: the program needs only Qt Core until it shows its window.
void TestCommandLine::conversionLoadsNoGraphicalLibrary() {
    // ldd lists the libraries the executable is linked to, directly or through others. A module
    // that is loaded while the program runs does not appear in the list.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(QUILLMAR_EXECUTABLE)});
    QVERIFY(ldd.waitForFinished());
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // Shows that ldd gave a real list; the checks below look for names that must be absent and
    // would also pass on empty output.
    QVERIFY2(libraries.contains(QLatin1String("libQt6Core")), qPrintable(libraries));
    for (const char *graphical : {"libQt6Gui", "libQt6Widgets", "libQt6WebEngine", "libQt6DBus",
                                  "libX11", "libxcb.so", "libGL"})
        QVERIFY2(!libraries.contains(QLatin1String(graphical)), graphical);
}

void TestCommandLine::helpListsEveryOption() {
    const ProcessResult r = RunQuillmar({QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    // Besides the options the list holds phrases on clusters, messages, exit status and standard
    // input. The last one contains a line break, so wrapping the help text differently makes this
    // test fail.
    for (const char *option :
         {"--settings-dir", "--output", "--encoding", "--style", "--structure", "--lang", "--jobs",
          "--quiet", "--help", "--version", "--output=FILE", "Exit status", "standard input",
          "-qj2, -qo FILE", "--open FILE...", "quillmar: FILE: REASON", "unless it is a\nterminal"})
        QVERIFY2(r.out.contains(QLatin1String(option)), option);
}

void TestCommandLine::binaryFileIsConvertedWithAWarning() {
    const QString program = Path(QStringLiteral("program.bin"));
    // The test's own executable serves as a binary file that is present on every machine running
    // the test.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const ProcessResult r = RunQuillmar(
        {QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(), program});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err.trimmed(), QStringLiteral("quillmar: ") + program +
                                  QStringLiteral(": looks like a binary file; converted as text"));
    // A page of more than 1000 bytes shows that the content was converted and not just an empty
    // frame written.
    QVERIFY(QFileInfo(Path(QStringLiteral("program.html"))).size() > 1000);
}

// A file whose name starts with "-" is a pattern after "--", not an option.
void TestCommandLine::doubleDashEndsTheOptions() {
    WriteBytes(Path(QStringLiteral("-q.txt")), "Dashed\n");
    // The name has to be relative for this test: a full path would begin with a slash and never
    // look like an option. Without the "--", "-q.txt" would be read as a cluster that begins with
    // the flag q.
    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), Settings(),
                     QStringLiteral("--"), QStringLiteral("-q.txt")},
                    false, m_work);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.trimmed(), QStringLiteral("-q.txt -> -q.html"));
    QVERIFY(ReadBytes(Path(QStringLiteral("-q.html"))).contains("<H1>Dashed</H1>"));
}

// Sets up a QCoreApplication only, so the tests themselves need no display; it is also what
// applicationFilePath needs to find this program.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
