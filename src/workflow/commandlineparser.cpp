// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/commandline.h"

#include "settings/conversionoptions.h"
#include "settings/pagestyles.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace quillmar {

namespace {

// Turns the argument list into a CommandLine without opening files or printing. When --convert is
// present, one pass over the arguments collects patterns and hands each option to TakeOption,
// which fills a field and moves the index past a separate value. Otherwise the first argument
// alone picks help, version or a pattern for the window. Errors travel as text: an empty string
// means the option was accepted, and the first other text ends parsing with a UsageError result.
const QString ConvertOption = QStringLiteral("--convert");

// Starts from a fresh CommandLine, so whatever was parsed before the error is dropped.
CommandLine UsageError(const QString &error) {
    CommandLine commandLine;
    commandLine.mode = StartMode::UsageError;
    commandLine.error = error;
    return commandLine;
}

// An option of --convert that takes a value, in its short and long form.
struct ValueOption {
    // Null means the option has a long form only; TakeValue and AttachedValue test for it before
    // comparing.
    const char *shortForm; // may be null
    const char *longForm;
    // The member the value is stored in, so that one loop in TakeOption can serve every row of the
    // table.
    QString CommandLine::*textField;
};

// Options whose text is stored as given, without a check. One whose value has to be validated gets
// its own branch in TakeOption.
constexpr ValueOption TextValueOptions[] = {
    {"-o", "--output", &CommandLine::output},
    {nullptr, "--settings-dir", &CommandLine::settingsDir},
};

// The value of `argument` when it is the attached form of an option
// ("--output=FILE", "-oFILE"); none otherwise.
std::optional<QString> AttachedValue(const QString &argument, const char *shortForm,
                                     const char *longForm) {
    // The "=" is part of the prefix, so "--outputs" is not mistaken for "--output". "--output=a=b"
    // gives "a=b", and "--output=" gives an empty value, which still counts as found.
    const QString longPrefix = QLatin1String(longForm) + u'=';
    if (argument.startsWith(longPrefix))
        return argument.sliced(longPrefix.size());
    // A bare "-o" has no attached value and is left to TakeValue. "-j4" gives "4"; the "=" belongs
    // to the long form, so "-o=x" gives "=x".
    if (shortForm && argument.size() > 2 && argument.startsWith(QLatin1String(shortForm)) &&
        !argument.startsWith(QLatin1String("--")))
        return argument.sliced(2);
    return std::nullopt;
}

// Compares the whole argument, so joined flags such as "-qv" are not split and end as an unknown
// option.
bool IsFlag(const QString &argument, const char *shortForm, const char *longForm) {
    return argument == QLatin1String(shortForm) || argument == QLatin1String(longForm);
}

QString UnknownEncodingError(const QString &name) {
    return QStringLiteral("unknown encoding ") + name +
           QStringLiteral(" (the names are ICU's, as `iconv --list` shows most of them, e.g. "
                          "koi8-r, iso-8859-2, windows-1250, shift_jis, gb18030)");
}

std::optional<int> PageStyleNumber(const QString &name) {
    if (const PageStyleEntry *style = PageStyleNamed(name))
        return style->number;
    return std::nullopt;
}

std::optional<int> StructureNamed(const QString &name) {
    if (name == QLatin1String("classic"))
        return StructureClassic;
    if (name == QLatin1String("auto"))
        return StructureAnalysis;
    return std::nullopt;
}

// A language tag as a page's lang attribute takes it: a primary language of
// two to eight letters, then subtags of letters and digits ("en", "pt-BR",
// "sr-Latn-RS").
bool IsLanguageTag(const QString &tag) {
    // Tests the form, not whether the language exists: "xx" passes, while "en_US" fails on the
    // underscore and "e" on its length. The expression is static, so it is built once.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    return pattern.match(tag).hasMatch();
}

// More files at once than this would only cost memory.
constexpr int MaxJobs = 256;

// An option that takes a value, as found at one argument.
struct OptionValue {
    // When this is false the other fields carry nothing, and the caller goes on to the next
    // option.
    bool matched = false; // the argument is this option
    bool missing = false; // ... but no value follows it
    QString value;
};

// "--long VALUE" or "-s VALUE" (advancing `i` past the value), "--long=VALUE"
// or "-sVALUE".
OptionValue TakeValue(const QStringList &arguments, qsizetype &i, const char *shortForm,
                      const char *longForm) {
    const QString argument = arguments[i];
    if (argument == QLatin1String(longForm) ||
        (shortForm && argument == QLatin1String(shortForm))) {
        // Nothing follows the option, so the index stays where it is and the value is empty.
        if (i + 1 >= arguments.size())
            return {true, true, QString()};
        // The next argument is the value whatever it looks like: "-o -" names standard output and
        // "-o --quiet" a file called "--quiet". The index is left on the value, and the loop in
        // ParseConvertOptions then steps past it.
        return {true, false, arguments[++i]};
    }
    if (const std::optional<QString> attached = AttachedValue(argument, shortForm, longForm))
        return {true, false, *attached};
    return {};
}

// Takes the option of --convert at `i` (advancing past a separate value);
// an error text when it cannot be used.
QString TakeOption(const QStringList &arguments, qsizetype &i, CommandLine &commandLine) {
    const QString argument = arguments[i];
    QString missing = argument + QStringLiteral(" needs a value");
    for (const ValueOption &option : TextValueOptions) {
        const OptionValue found = TakeValue(arguments, i, option.shortForm, option.longForm);
        if (found.matched) {
            // An empty name (an unset variable in a script) is no name: taken as
            // none, the page would go beside its text and could replace another.
            if (!found.missing && found.value.isEmpty())
                return QLatin1String(option.longForm) +
                       QStringLiteral(" needs a name, not an empty one");
            commandLine.*option.textField = found.value;
            return found.missing ? missing : QString();
        }
    }
    if (const OptionValue found = TakeValue(arguments, i, nullptr, "--encoding"); found.matched) {
        if (found.missing)
            return missing;
        if (!QStringDecoder(found.value.toLatin1().constData()).isValid())
            return UnknownEncodingError(found.value);
        commandLine.encoding = found.value.toLatin1();
        return QString();
    }
    if (const OptionValue found = TakeValue(arguments, i, nullptr, "--style"); found.matched) {
        if (found.missing)
            return missing;
        commandLine.pageStyle = PageStyleNumber(found.value);
        return commandLine.pageStyle ? QString()
                                     : QStringLiteral("unknown page style ") + found.value +
                                           QStringLiteral(" (") + PageStyleNameList() + u')';
    }
    if (const OptionValue found = TakeValue(arguments, i, nullptr, "--structure"); found.matched) {
        if (found.missing)
            return missing;
        commandLine.structure = StructureNamed(found.value);
        return commandLine.structure ? QString()
                                     : QStringLiteral("unknown structure ") + found.value +
                                           QStringLiteral(" (classic or auto)");
    }
    if (const OptionValue found = TakeValue(arguments, i, nullptr, "--lang"); found.matched) {
        if (found.missing)
            return missing;
        if (!IsLanguageTag(found.value))
            return QStringLiteral("not a language tag: ") + found.value +
                   QStringLiteral(" (e.g. en, de, pt-BR)");
        commandLine.documentLanguage = found.value;
        return QString();
    }
    if (const OptionValue found = TakeValue(arguments, i, "-j", "--jobs"); found.matched) {
        if (found.missing)
            return missing;
        bool isNumber = false;
        const int jobs = found.value.toInt(&isNumber);
        if (!isNumber || jobs < 1 || jobs > MaxJobs)
            return QStringLiteral("--jobs needs a number from 1 to %1, not ").arg(MaxJobs) +
                   found.value;
        commandLine.jobs = jobs;
        return QString();
    }
    if (IsFlag(argument, "-q", "--quiet"))
        commandLine.quiet = true;
    else if (IsFlag(argument, "-h", "--help"))
        commandLine.mode = StartMode::Help;
    else if (IsFlag(argument, "-v", "--version"))
        commandLine.mode = StartMode::Version;
    else if (argument != ConvertOption)
        return QStringLiteral("unknown option ") + argument;
    return QString();
}

// A lone "-" is a pattern, standing for standard input, and not an option.
bool IsOptionLike(const QString &argument) {
    return argument.startsWith(u'-') && argument != QLatin1String("-");
}

// The short options that take no value, which may stand first in a cluster
// such as "-qj2" or "-qo FILE".
bool IsShortFlag(QChar letter) {
    return letter == u'q' || letter == u'h' || letter == u'v';
}

// "-qj2": several short options in one argument.
bool IsShortCluster(const QString &argument) {
    return argument.size() > 2 && argument.startsWith(u'-') && argument[1] != u'-';
}

// Takes the flag that starts the cluster at `i` and leaves the rest of the
// cluster there as an argument of its own ("-qj2" becomes "-j2"), as getopt
// reads it: an option with a value takes the rest of the cluster or, when
// nothing is left, the next argument.
QString TakeShortFlag(QStringList &arguments, qsizetype i, CommandLine &commandLine) {
    const QString rest = arguments[i].sliced(2);
    if (rest.startsWith(u'-'))
        return QStringLiteral("unknown option -") + rest.front() + QStringLiteral(" in ") +
               arguments[i];
    const QStringList flag{arguments[i].left(2)};
    qsizetype first = 0;
    arguments[i] = u'-' + rest;
    return TakeOption(flag, first, commandLine);
}

CommandLine ParseConvertOptions(QStringList arguments, StandardInput input) {
    CommandLine commandLine;
    commandLine.mode = StartMode::Headless;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString argument = arguments[i];
        QString error;
        if (optionsEnded || !IsOptionLike(argument)) {
            commandLine.patterns.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (IsShortCluster(argument) && IsShortFlag(argument[1])) {
            error = TakeShortFlag(arguments, i, commandLine);
            --i; // the rest of the cluster is read next
        } else {
            error = TakeOption(arguments, i, commandLine);
        }
        if (!error.isEmpty())
            return UsageError(error);
    }
    // A text piped in is converted as "-" would convert it; typed at a
    // terminal, a forgotten file name would only wait for the keyboard.
    if (commandLine.mode == StartMode::Headless && commandLine.patterns.isEmpty()) {
        if (input == StandardInput::Terminal)
            return UsageError(QStringLiteral("--convert needs at least one file or pattern"));
        commandLine.patterns = {QStringLiteral("-")};
    }
    return commandLine;
}

// --convert anywhere before "--" chooses the conversion without a window.
bool AsksForConversion(const QStringList &arguments) {
    // A separate pass is needed because options and patterns may stand before --convert:
    // "notes.txt --convert" converts without a window. In "-- --convert" the search stops first,
    // and the window gets a pattern named "--convert".
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == ConvertOption)
            return true;
    }
    return false;
}

// "--open [FILE...]" or "--open=FILE [FILE...]": the window with those files
// loaded. The desktop entry's "--open %F" gives no file when started from the
// menu. Every argument after it is a file's name, but for one "--".
CommandLine ParseOpenOption(const QStringList &arguments) {
    const QString attachedPrefix = QStringLiteral("--open=");
    QStringList names = arguments.mid(1);
    if (arguments.first().startsWith(attachedPrefix))
        names.prepend(arguments.first().sliced(attachedPrefix.size()));
    names.removeOne(QStringLiteral("--"));
    names.removeAll(QString());
    CommandLine commandLine;
    commandLine.openFiles = names;
    return commandLine;
}

bool IsOpenOption(const QString &argument) {
    return argument == QLatin1String("--open") || argument.startsWith(QLatin1String("--open="));
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments, StandardInput input) {
    if (arguments.isEmpty())
        return CommandLine{};
    if (AsksForConversion(arguments))
        return ParseConvertOptions(arguments, input);
    const QString &first = arguments.first();
    CommandLine commandLine;
    if (IsFlag(first, "-h", "--help"))
        commandLine.mode = StartMode::Help;
    else if (IsFlag(first, "-v", "--version"))
        commandLine.mode = StartMode::Version;
    else if (IsOpenOption(first))
        return ParseOpenOption(arguments);
    else if (IsOptionLike(first) && first != QLatin1String("--"))
        return UsageError(first + QStringLiteral(" is no option of the window; the options work "
                                                 "with --convert"));
    else {
        // The file manager's verb: the first parameter only, the rest ignored.
        commandLine.mode = StartMode::WindowedBatch;
        commandLine.patterns = {first == QLatin1String("--") ? arguments.value(1) : first};
        if (commandLine.patterns.first().isEmpty())
            return CommandLine{};
    }
    return commandLine;
}

namespace {

// The words of an option's description in lines of up to UsageWidth
// characters, each line after the first indented to the descriptions' column.
constexpr qsizetype UsageWidth = 81;
constexpr qsizetype UsageDescriptionIndent = 23;

QString WrappedDescription(const QString &text) {
    QString wrapped;
    qsizetype column = UsageDescriptionIndent;
    for (const QString &word : text.split(u' ')) {
        const bool lineBegun = column > UsageDescriptionIndent;
        if (lineBegun && column + 1 + word.size() > UsageWidth) {
            wrapped += u'\n' + QString(UsageDescriptionIndent, u' ');
            column = UsageDescriptionIndent;
        } else if (lineBegun) {
            wrapped += u' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
    }
    return wrapped + u'\n';
}

// The --style entry of the usage text: every registered style with what it is.
QString StyleOptionUsage() {
    QString styles;
    for (int i = 0; i < PageStyleCount; ++i) {
        if (i > 0)
            styles += i == PageStyleCount - 1 ? QStringLiteral(" or ") : QStringLiteral(", ");
        styles += QLatin1String(PageStyles[i].name) + QStringLiteral(" (") +
                  QLatin1String(PageStyles[i].summary) + u')';
    }
    return QStringLiteral("  --style STYLE        ") +
           WrappedDescription(QStringLiteral("the page style of this run: ") + styles +
                              QStringLiteral("; default: the setting"));
}

} // namespace

QString UsageText() {
    return QStringLiteral(
               "Usage:\n"
               "  quillmar                           open the main window\n"
               "  quillmar --open FILE...            open the main window with the first FILE "
               "loaded,\n"
               "                                     as Open loads it, and each further FILE in a\n"
               "                                     window of its own (the desktop entry)\n"
               "  quillmar PATTERN                   convert every matching file with the "
               "window's\n"
               "                                     dialogs, then end (refusals, messages on\n"
               "                                     standard error and exit status as --convert)\n"
               "  quillmar --convert [OPTIONS] PATTERN...\n"
               "                                     convert without a window (no display needed)\n"
               "\n"
               "Options of --convert (in any order, also after the patterns):\n"
               "  --settings-dir DIR   folder of quillmar.ini, default.css, change.ini, "
               "library.html\n"
               "  -o, --output FILE    with exactly one input: write the page there; \"-\" = "
               "standard\n"
               "                       output\n"
               "  --encoding NAME      read every input in this encoding (e.g. koi8-r, "
               "iso-8859-2,\n"
               "                       windows-1250, shift_jis, gb18030) instead of detecting "
               "it\n") +
           StyleOptionUsage() +
           QStringLiteral(
               "  --structure HOW      how the structure is found: classic (the line rules and\n"
               "                       their options) or auto (the document analysis: headings,\n"
               "                       lists, tables, preformatted blocks; a modern page);\n"
               "                       default: the setting, else classic\n"
               "  --lang TAG           the language of the documents (e.g. en, de, pt-BR), named "
               "in\n"
               "                       modern pages; default: the setting, else the language the\n"
               "                       text is written in, else the system's\n"
               "  -j, --jobs N         convert up to N files at once (default: the number of\n"
               "                       processors); pages and messages as when one at a time\n"
               "  -q, --quiet          print nothing but errors\n"
               "  -h, --help           show this text\n"
               "  -v, --version        show the version\n"
               "  --                   everything after it is a pattern\n"
               "Values may also be attached: --output=FILE, --settings-dir=DIR, --encoding=NAME,\n"
               "--style=STYLE, --structure=HOW, --lang=TAG, --jobs=N, -oFILE, -jN. Short options\n"
               "may be grouped, the last one taking a value: -qj2, -qo FILE.\n"
               "\n"
               "Patterns: \"-\" reads the text from standard input and writes the page to "
               "standard\n"
               "output (or to -o FILE); so is standard input without a pattern, unless it is a\n"
               "terminal. * and ? match any characters and one character, in any case,\n"
               "hidden files too, also in folder names (books/*/notes.txt); quote them so that\n"
               "Quillmar, not the shell, expands them. An argument that names an existing file is\n"
               "that file alone, whatever characters it holds ('a*b.txt' beside aXb.txt converts\n"
               "a*b.txt only). In a pattern, \\* and \\? match a literal * and ?, \\\\ one "
               "backslash;\n"
               "a backslash before any other character is itself. Matches are converted in name\n"
               "order; a page of the batch itself (notes.html beside notes.txt) is not taken as "
               "an\n"
               "input.\n"
               "Each file is written beside its source with the extension .html.\n"
               "Messages go to standard error as \"quillmar: FILE: REASON\", FILE as it was "
               "named.\n"
               "\n"
               "Exit status: 0 all converted; 1 at least one file failed (or its library row "
               "could\n"
               "not be added, or a side file could not be created or read); 2 bad usage, no file\n"
               "matched, or no display or Qt platform plugin for the window; 130, 143, 129 "
               "stopped\n"
               "by SIGINT, SIGTERM, SIGHUP (\"quillmar: interrupted by SIGINT; N pages written\",\n"
               "after the library rows of those pages).\n");
}

} // namespace quillmar
