// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowmodule.h"

#include <cstdio>
#include <dlfcn.h>
#include <limits.h>
#include <string>
#include <unistd.h>

namespace quillmar {

namespace {

// The folder of the running program, from the kernel rather than argv[0],
// which the caller chooses.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return std::string();
    std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

} // namespace

int RunWindowModule(int &argc, char *argv[], const CommandLine &commandLine) {
    const std::string folder = ProgramFolder();
    // A build or portable copy keeps the module beside the program; an
    // installed one in its library folder.
    const std::string candidates[] = {
        folder + WindowModuleFile, folder + QUILLMAR_WINDOW_MODULE_FOLDER + "/" + WindowModuleFile};
    std::string reasons;
    for (const std::string &path : candidates) {
        if (::access(path.c_str(), F_OK) != 0)
            continue;
        void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            reasons = ::dlerror();
            break;
        }
        auto entry = reinterpret_cast<WindowEntry>(::dlsym(module, WindowEntryName));
        if (!entry) {
            reasons = path + ": no window entry";
            break;
        }
        return entry(&argc, argv, &commandLine);
    }
    if (reasons.empty())
        reasons = candidates[0] + ": No such file or directory";
    std::fprintf(stderr, "quillmar: the window cannot start: %s\n", reasons.c_str());
    return ExitUsage;
}

} // namespace quillmar
