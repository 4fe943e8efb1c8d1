// SPDX-License-Identifier: GPL-3.0-or-later
// Converts one file with the md4c HTML renderer (CommonMark dialect) to standard output,
// as md4c's own md2html does: read the whole input, render into memory, write once.
// The benchmark uses it where md2html itself is not packaged. Given several files, it
// writes each page beside its file instead (NAME.txt to NAME.html), for the batch rows.
//
//   quillmar_bench_md4c FILE > OUTPUT
//   quillmar_bench_md4c FILE FILE...

#include <md4c-html.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool ReadWholeFile(const char *path, std::string &contents) {
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    char block[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, file)) > 0) {
        contents.append(block, count);
    }
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

void AppendOutput(const MD_CHAR *text, MD_SIZE size, void *userdata) {
    static_cast<std::string *>(userdata)->append(text, size);
}

// Renders one file into the stream; false (with a message) when it cannot.
bool Render(const char *path, std::FILE *output) {
    std::string input;
    if (!ReadWholeFile(path, input)) {
        std::fprintf(stderr, "quillmar_bench_md4c: %s: %s\n", path, std::strerror(errno));
        return false;
    }
    std::string html;
    html.reserve(input.size() + input.size() / 8);
    if (md_html(input.data(), static_cast<MD_SIZE>(input.size()), AppendOutput, &html,
                MD_DIALECT_COMMONMARK, 0) != 0) {
        std::fputs("quillmar_bench_md4c: rendering failed\n", stderr);
        return false;
    }
    return std::fwrite(html.data(), 1, html.size(), output) == html.size();
}

// NAME.txt -> NAME.html, as Quillmar names its pages.
std::string PageName(const std::string &path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".html";
}

bool RenderBeside(const char *path) {
    std::FILE *page = std::fopen(PageName(path).c_str(), "wb");
    if (page == nullptr) {
        std::fprintf(stderr, "quillmar_bench_md4c: %s: %s\n", path, std::strerror(errno));
        return false;
    }
    const bool rendered = Render(path, page);
    return std::fclose(page) == 0 && rendered;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fputs("usage: quillmar_bench_md4c FILE...\n", stderr);
        return 2;
    }
    if (argc == 2)
        return Render(argv[1], stdout) ? 0 : 1;
    for (int i = 1; i < argc; ++i) {
        if (!RenderBeside(argv[i]))
            return 1;
    }
    return 0;
}
