// SPDX-License-Identifier: GPL-3.0-or-later
// Converts one file with the md4c HTML renderer (CommonMark dialect) to standard output,
// as md4c's own md2html does: read the whole input, render into memory, write once.
// The benchmark uses it where md2html itself is not packaged.
//
//   quillmar_bench_md4c FILE > OUTPUT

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

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fputs("usage: quillmar_bench_md4c FILE\n", stderr);
        return 2;
    }
    std::string input;
    if (!ReadWholeFile(argv[1], input)) {
        std::fprintf(stderr, "quillmar_bench_md4c: %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    std::string html;
    html.reserve(input.size() + input.size() / 8);
    if (md_html(input.data(), static_cast<MD_SIZE>(input.size()), AppendOutput, &html,
                MD_DIALECT_COMMONMARK, 0) != 0) {
        std::fputs("quillmar_bench_md4c: rendering failed\n", stderr);
        return 1;
    }
    if (std::fwrite(html.data(), 1, html.size(), stdout) != html.size()) {
        return 1;
    }
    return 0;
}
