/*
 * Builds a list of places where the engine library may be, loads the first that opens and looks up
 * its entry point. The search stops at the first library that loads, even if that one lacks the
 * entry. Failures do not throw: they leave the entry null and a message in error_.
 */
#include "viewer/engine_library.h"

#include <cstdlib>
#include <vector>

#include "figeng/version.h"

#if defined(_WIN32)
#include "win32/win32.h"
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace figeng::host {
namespace {

// Two steps are needed: the outer macro expands its argument before the inner one quotes it. With
// versions 2 and 5 the name ends in 2.5, not in the macro names.
#define FIGENG_TEXT(x) #x
#define FIGENG_NUMBER(x) FIGENG_TEXT(x)
#if defined(_WIN32)
constexpr const char* kLibraryName = "figeng.dll";
#else
/// The name that the library's own SONAME gives it, present wherever it is installed.
constexpr const char* kLibraryName =
    "libfigeng.so." FIGENG_NUMBER(FIGENG_VERSION_MAJOR) "." FIGENG_NUMBER(FIGENG_VERSION_MINOR);
#endif
#undef FIGENG_NUMBER
#undef FIGENG_TEXT

/// The folder of the running program, with a trailing separator, or empty when unknown.
std::string programFolder() {
    std::vector<char> path(4096);
#if defined(_WIN32)
    const DWORD n = GetModuleFileNameA(nullptr, path.data(), DWORD(path.size()));
    // A result equal to the buffer size means the path was cut short, so it counts as unknown.
    if (n == 0 || n >= path.size()) return {};
    std::string folder(path.data(), n);
    const size_t slash = folder.find_last_of("\\/");
#else
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return {};
    // readlink writes no terminating null, so the length has to come from n.
    std::string folder(path.data(), size_t(n));
    const size_t slash = folder.find_last_of('/');
#endif
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

std::vector<std::string> candidates() {
    // A non-empty variable is the only candidate, with no fallback; an empty one counts as unset.
    if (const char* named = std::getenv("FIGENG_ENGINE"); named && *named) return {named};
    std::vector<std::string> out;
    if (std::string folder = programFolder(); !folder.empty()) {
        out.push_back(folder + kLibraryName);
#if !defined(_WIN32)
        // A program installed in PREFIX/bin, the libraries in PREFIX/lib.
        out.push_back(folder + "../lib/" + kLibraryName);
#endif
    }
    // The system's own search: the program's run path on Linux, PATH on Windows.
    out.emplace_back(kLibraryName);
    return out;
}

}  // namespace

EngineLibrary::EngineLibrary() {
    for (const std::string& candidate : candidates()) {
#if defined(_WIN32)
        module_ = reinterpret_cast<void*>(LoadLibraryA(candidate.c_str()));
#else
        module_ = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
        if (module_) {
            path_ = candidate;
            break;
        }
    }
    if (!module_) {
        const char* named = std::getenv("FIGENG_ENGINE");
        error_ = named && *named ? std::string("the engine library ") + named +
                                       " that FIGENG_ENGINE names cannot be loaded"
                                 : std::string("the engine library ") + kLibraryName + " was not found";
        return;
    }
#if defined(_WIN32)
    entry_ = reinterpret_cast<EngineEntry>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), "DEProc")));
#else
    entry_ = reinterpret_cast<EngineEntry>(dlsym(module_, "DEProc"));
#endif
    if (!entry_) error_ = "the engine library " + path_ + " exports no DEProc";
}

EngineLibrary::~EngineLibrary() {
    // After a failed load there is nothing to release.
    if (!module_) return;
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(module_));
#else
    dlclose(module_);
#endif
}

}  // namespace figeng::host
