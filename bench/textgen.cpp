// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a large book-like plain text for the benchmark: the same bytes for the same
// seed and size on every machine, so figures taken on different days compare.
//
//   quillmar_textgen [--size MB] [--seed N] [OUTPUT]
//
// MB is 1,000,000 bytes (default 53); without OUTPUT the text goes to standard output.
// The text mixes everything the converter has a rule for: headings in capitals and
// "Chapter N" lines, indented and blank-separated paragraphs wrapped at 72 columns,
// hyphenated line ends, "*" and "-" lists, ";" tables framed by "=" lines, rule lines,
// web and ftp addresses, epigraphs far to the right, Cyrillic paragraphs, and the
// characters the search-and-replace pairs and the tag rule care about.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int WrapColumn = 72;
constexpr std::uint64_t DefaultSeed = 20240229;
constexpr long long DefaultMegabytes = 53;
constexpr long long BytesPerMegabyte = 1000 * 1000;

// The words and phrases one of which is picked at a time.
using Choices = std::vector<std::string_view>;

// Lists are kept as one "|"-separated literal each: compact to read and edit.
Choices SplitChoices(std::string_view text) {
    Choices choices;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string_view::npos;
         bar = text.find('|', start)) {
        choices.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    choices.push_back(text.substr(start));
    return choices;
}

// splitmix64: tiny, fast and fully specified, unlike the standard distributions,
// whose results differ between library implementations.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from low to high, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // True in about percent out of a hundred calls.
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    std::string_view Pick(const Choices &items) { return items[Next() % items.size()]; }

private:
    std::uint64_t state;
};

const Choices EnglishWords =
    SplitChoices("the|of|and|to|in|a|was|that|he|she|it|with|for|as|his|her|on|at|by|"
                 "from|had|not|but|they|were|which|there|been|would|their|river|mill|"
                 "morning|evening|village|letter|window|garden|station|winter|summer|"
                 "harbour|captain|doctor|teacher|merchant|stranger|children|mountain|"
                 "valley|carriage|kitchen|library|journey|silence|question|answer|"
                 "memory|promise|shadow|walked|looked|listened|remembered|answered|"
                 "returned|whispered|understood|considered|disappeared|continued|"
                 "wondered|slowly|quietly|suddenly|perhaps|certainly|already|never|"
                 "always|together|afterwards|meanwhile|nevertheless|old|young|grey|"
                 "narrow|distant|familiar|remarkable|ordinary|unexpected|comfortable|"
                 "particular|extraordinary|house|road|bridge|field|door|table|candle|"
                 "ship|storm|bell|book|clock|understanding|responsibility|circumstances|"
                 "correspondence|neighbourhood|conversation|announcement|recollection|"
                 "disappointment|determination|is|an|this|into|over|under");

const Choices RussianWords =
    SplitChoices("и|в|не|на|он|она|что|как|был|было|только|уже|река|мельница|утро|вечер|"
                 "деревня|письмо|окно|сад|станция|зима|лето|гавань|капитан|доктор|"
                 "учитель|купец|незнакомец|дети|гора|долина|дорога|мост|поле|дверь|"
                 "медленно|тихо|вдруг|может|конечно|никогда|старый|молодой|серый|узкий|"
                 "далёкий|знакомый|вспомнил|ответил|вернулся|прошептал|понимал|"
                 "продолжал|обстоятельства|разговор|воспоминание|разочарование|"
                 "ответственность|тишина");

const Choices RussianHeadings =
    SplitChoices("ГЛАВА О РЕКЕ И МЕЛЬНИЦЕ|ПИСЬМО ИЗ ДЕРЕВНИ|ЗИМНЯЯ ДОРОГА|"
                 "РАЗГОВОР НА СТАНЦИИ|ТИШИНА|КАПИТАН И ДОКТОР");

const Choices UrlHosts =
    SplitChoices("www.example.org|archive.example.net|library.example.com|"
                 "www.example.edu|docs.example.org|mirror.example.net|news.example.com|"
                 "www.example.ru|files.example.org|ftp.example.net|data.example.com|"
                 "www.example.co.uk");

const Choices UrlPaths =
    SplitChoices("index.html|books/chapter1.htm|pub/texts/river.txt|download/mill.zip|"
                 "faq.html|archive/1998/notes.txt|people/captain.html|maps/valley.gif|"
                 "pub/README|catalogue/winter.html");

const Choices EpigraphQuotes =
    SplitChoices("All that is gold does not glitter,|"
                 "The river remembers what the mill forgets.|"
                 "We shall not cease from exploration,|"
                 "Every morning is a letter never answered.|"
                 "Не то, что мните вы, природа:|A house is a promise kept in stone.|"
                 "Silence, too, is an answer.|Тишина -- тоже ответ.");

const Choices EpigraphAuthors =
    SplitChoices("-- A. Whitfield|-- M. Orlova|-- The Book of Hours|-- Old saying|"
                 "-- J. Carrow|-- Ф. Тютчев");

const Choices TableItems =
    SplitChoices("Bridge repairs|Candles|Ship timber|Library books|Winter coats|Мука|"
                 "Bells|Clock springs");

// Columns on screen: every UTF-8 sequence counts once.
int DisplayWidth(std::string_view text) {
    int width = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++width;
        }
    }
    return width;
}

// Upper case for the ASCII letters; the Cyrillic headings are written in capitals as is.
std::string AsciiUpper(std::string_view text) {
    std::string result(text);
    for (char &c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

std::string Enclosed(std::string_view opening, std::string_view word, std::string_view closing) {
    std::string result(opening);
    result.append(word).append(closing);
    return result;
}

// Upper case for the first letter, ASCII or Cyrillic: the UTF-8 sequences of the
// Russian small letters map onto those of the capitals by fixed offsets.
std::string Capitalized(std::string_view word) {
    std::string result(word);
    if (result.empty()) {
        return result;
    }
    unsigned char &first = reinterpret_cast<unsigned char &>(result[0]);
    if (first >= 'a' && first <= 'z') {
        first = static_cast<unsigned char>(first - 'a' + 'A');
    } else if (result.size() >= 2) {
        unsigned char &second = reinterpret_cast<unsigned char &>(result[1]);
        if (first == 0xD0 && second >= 0xB0 && second <= 0xBF) { // а..п
            second = static_cast<unsigned char>(second - 0x20);
        } else if (first == 0xD1 && second >= 0x80 && second <= 0x8F) { // р..я
            first = 0xD0;
            second = static_cast<unsigned char>(second + 0x20);
        } else if (first == 0xD1 && second == 0x91) { // ё
            first = 0xD0;
            second = 0x81;
        }
    }
    return result;
}

// Builds the text line by line into one buffer that is flushed in large blocks.
class BookWriter {
public:
    BookWriter(std::FILE *output, std::uint64_t seed, long long targetBytes)
        : file(output), random(seed), target(targetBytes) {
        buffer.reserve(FlushSize + 4096);
    }

    // Writes the whole book; false when the output could not be written.
    bool WriteBook() {
        WriteTitlePage();
        int chapter = 1;
        while (written + static_cast<long long>(buffer.size()) < target && !failed) {
            WriteChapter(chapter++);
        }
        Flush();
        return !failed;
    }

private:
    static constexpr std::size_t FlushSize = 1 << 20;

    std::FILE *file;
    Random random;
    long long target;
    long long written = 0;
    bool failed = false;
    std::string buffer;

    bool Full() const { return written + static_cast<long long>(buffer.size()) >= target; }

    void Line(std::string_view text) {
        buffer.append(text);
        buffer.push_back('\n');
        if (buffer.size() >= FlushSize) {
            Flush();
        }
    }
    void Blank() { Line({}); }

    void Flush() {
        if (!buffer.empty() &&
            std::fwrite(buffer.data(), 1, buffer.size(), file) != buffer.size()) {
            failed = true;
        }
        written += static_cast<long long>(buffer.size());
        buffer.clear();
    }

    void WriteTitlePage() {
        Line("                         THE RIVER AND THE MILL");
        Blank();
        Line("                          A Novel in Letters");
        Blank();
        WriteEpigraph();
        Line("Copyright (c) 1998 by the author. Distributed as plain text from");
        Line("http://www.example.org/books/river.txt and ftp://ftp.example.net/pub/.");
        Blank();
    }

    void WriteChapter(int number) {
        Blank();
        Line("Chapter " + std::to_string(number));
        Blank();
        Line(ChapterTitle());
        Blank();
        if (random.Chance(15)) {
            WriteEpigraph();
        }
        const bool indentedParagraphs = random.Chance(50);
        const int blocks = random.Between(25, 60);
        for (int block = 0; block < blocks && !Full(); ++block) {
            WriteBlock(indentedParagraphs);
        }
    }

    std::string ChapterTitle() {
        if (random.Chance(10)) {
            return std::string(random.Pick(RussianHeadings));
        }
        std::string title = "THE " + AsciiUpper(random.Pick(EnglishWords));
        const int extra = random.Between(0, 3);
        for (int i = 0; i < extra; ++i) {
            title += ' ';
            title += AsciiUpper(random.Pick(EnglishWords));
        }
        return title;
    }

    void WriteBlock(bool indentedParagraphs) {
        const int kind = random.Between(1, 100);
        if (kind <= 70) {
            WriteParagraph(indentedParagraphs, EnglishWords);
        } else if (kind <= 78) {
            WriteParagraph(indentedParagraphs, RussianWords);
        } else if (kind <= 85) {
            WriteList();
        } else if (kind <= 89) {
            WriteTable();
        } else if (kind <= 93) {
            WriteRule();
        } else if (kind <= 97) {
            WriteSectionHeading();
        } else {
            WriteEpigraph();
        }
    }

    // Indented paragraphs follow each other directly, the others are separated by a
    // blank line; both are wrapped at the same column, with a word now and then broken
    // by a hyphen at the end of a line.
    void WriteParagraph(bool indented, const Choices &words) {
        if (!indented) {
            Blank();
        }
        std::string line = indented ? std::string(random.Between(2, 5), ' ') : std::string();
        const int sentences = random.Between(2, 9);
        for (int s = 0; s < sentences; ++s) {
            for (const std::string &word : Sentence(words)) {
                AppendWrapped(line, word);
            }
        }
        if (!line.empty()) {
            Line(line);
        }
    }

    void AppendWrapped(std::string &line, const std::string &word) {
        const int lineWidth = DisplayWidth(line);
        const int wordWidth = DisplayWidth(word);
        const bool lineHasText = lineWidth > 0 && line.find_first_not_of(' ') != std::string::npos;
        if (!lineHasText || lineWidth + 1 + wordWidth <= WrapColumn) {
            if (lineHasText) {
                line += ' ';
            }
            line += word;
            return;
        }
        if (BreakWithHyphen(line, word, lineWidth)) {
            return;
        }
        Line(line);
        line = word;
    }

    // Splits a long ASCII word across the line end as typists did, "circum-" / "stances".
    bool BreakWithHyphen(std::string &line, const std::string &word, int lineWidth) {
        const int room = WrapColumn - lineWidth - 2; // the blank and the hyphen
        const bool plainWord = word.size() >= 9 && DisplayWidth(word) == int(word.size()) &&
                               std::isalpha(static_cast<unsigned char>(word.back()));
        if (!plainWord || room < 4 || int(word.size()) - room < 4 || !random.Chance(25)) {
            return false;
        }
        line += ' ';
        line.append(word, 0, room);
        line += '-';
        Line(line);
        line = word.substr(room);
        return true;
    }

    std::vector<std::string> Sentence(const Choices &words) {
        std::vector<std::string> result;
        const int length = random.Between(5, 22);
        for (int i = 0; i < length; ++i) {
            std::string word(random.Pick(words));
            const bool last = i == length - 1;
            if (i == 0) {
                word = Capitalized(word);
            } else if (!last && random.Chance(7)) {
                word += ',';
            }
            result.push_back(std::move(word));
            if (!last && random.Chance(2)) {
                result.push_back(Decoration());
            }
        }
        result.back() += random.Chance(85) ? "." : (random.Chance(50) ? "!" : "?");
        if (random.Chance(8)) {
            result.front().insert(0, 1, '"');
            result.back() += '"';
        }
        return result;
    }

    // The pieces that the links, tags and search-and-replace rules look for.
    std::string Decoration() {
        switch (random.Between(0, 7)) {
        case 0:
            return "http://" + std::string(random.Pick(UrlHosts)) + "/" +
                   std::string(random.Pick(UrlPaths));
        case 1:
            return "ftp://" + std::string(random.Pick(UrlHosts)) + "/" +
                   std::string(random.Pick(UrlPaths));
        case 2:
            return "--";
        case 3:
            return "(c)";
        case 4:
            return Enclosed("<", random.Pick(EnglishWords), ">");
        case 5:
            return random.Chance(50) ? "a < b" : "x > 0";
        case 6:
            return Enclosed("'", random.Pick(EnglishWords), "'");
        default:
            return Enclosed("(", random.Pick(EnglishWords), ")");
        }
    }

    void WriteList() {
        Blank();
        const char marker = random.Chance(50) ? '*' : '-';
        const int items = random.Between(3, 9);
        for (int i = 0; i < items; ++i) {
            std::string item(1, marker);
            item += ' ';
            item += Capitalized(random.Pick(EnglishWords));
            const int words = random.Between(2, 8);
            for (int w = 0; w < words; ++w) {
                item += ' ';
                item += random.Pick(EnglishWords);
            }
            if (random.Chance(10)) {
                item += " -- see http://" + std::string(random.Pick(UrlHosts)) + "/";
            }
            // No ";" at the end: with the table rule on, it would make the item a table row.
            item += random.Chance(50) ? "," : ".";
            Line(item);
        }
        Blank();
    }

    void WriteTable() {
        Blank();
        const std::string frame(static_cast<std::size_t>(random.Between(40, 60)), '=');
        Line(frame);
        Line("Item;Quantity;Price;Remark");
        Line(frame);
        const int rows = random.Between(3, 12);
        for (int r = 0; r < rows; ++r) {
            std::string row(random.Pick(TableItems));
            row += ';' + std::to_string(random.Between(1, 500));
            row += ';' + std::to_string(random.Between(1, 99)) + '.' +
                   std::to_string(random.Between(10, 99));
            row += ';';
            row += random.Chance(30) ? "see <notes>" : std::string(random.Pick(EnglishWords));
            Line(row);
        }
        Line(frame);
        Blank();
    }

    void WriteRule() {
        Blank();
        Line(std::string(static_cast<std::size_t>(random.Between(20, WrapColumn)), '-'));
        Blank();
    }

    void WriteSectionHeading() {
        Blank();
        std::string heading = AsciiUpper(random.Pick(EnglishWords));
        heading += ' ';
        heading += AsciiUpper(random.Pick(EnglishWords));
        Line(heading);
        Blank();
    }

    // Short lines pushed far to the right, the way texts set epigraphs and dedications.
    void WriteEpigraph() {
        const std::string indent(static_cast<std::size_t>(random.Between(38, 48)), ' ');
        const int lines = random.Between(1, 3);
        for (int i = 0; i < lines; ++i) {
            Line(indent + std::string(random.Pick(EpigraphQuotes)));
        }
        Line(indent + "    " + std::string(random.Pick(EpigraphAuthors)));
        Blank();
    }
};

bool ParseNumber(std::string_view text, long long &value) {
    const char *end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end && value > 0;
}

int Usage() {
    std::fputs("usage: quillmar_textgen [--size MB] [--seed N] [OUTPUT]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[]) {
    long long megabytes = DefaultMegabytes;
    long long seed = static_cast<long long>(DefaultSeed);
    const char *outputPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if ((argument == "--size" || argument == "--seed") && i + 1 < argc) {
            if (!ParseNumber(argv[++i], argument == "--size" ? megabytes : seed)) {
                return Usage();
            }
        } else if (!argument.starts_with("-") && outputPath == nullptr) {
            outputPath = argv[i];
        } else {
            return Usage();
        }
    }
    std::FILE *output = outputPath ? std::fopen(outputPath, "wb") : stdout;
    if (output == nullptr) {
        std::fprintf(stderr, "quillmar_textgen: cannot write %s: %s\n", outputPath,
                     std::strerror(errno));
        return 1;
    }
    BookWriter writer(output, static_cast<std::uint64_t>(seed), megabytes * BytesPerMegabyte);
    const bool written = writer.WriteBook();
    const bool closed = outputPath ? std::fclose(output) == 0 : std::fflush(output) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "quillmar_textgen: writing failed: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
