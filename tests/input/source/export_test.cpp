// The engine library as a viewer loads it hands out the release function of the chunk source's
// number-format cache.

#include <gtest/gtest.h>

#include <string>

#include "win32/win32.h"

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

namespace {

/// The name under which the release function is exported: it lives in the chunk source's namespace.
constexpr const char* kReleaseName = "_ZN14chunkertomixed17C2MFreeNumFormatsEPPv";

using Release = void (*)(void**);

/// The engine library beside the tests' own build, loaded for the test's life.
class EngineModule {
  public:
    EngineModule() {
#if defined(_WIN32)
        std::string path(MAX_PATH, '\0');
        path.resize(GetModuleFileNameA(nullptr, path.data(), MAX_PATH));
        path = path.substr(0, path.find_last_of("\\/") + 1) + "..\\bin\\figeng.dll";
        module_ = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
#else
        module_ = dlopen(FIGENG_BINARY_DIR "/bin/libfigeng.so", RTLD_NOW | RTLD_LOCAL);
#endif
    }
    ~EngineModule() {
        if (module_ == nullptr) return;
#if defined(_WIN32)
        FreeLibrary(module_);
#else
        dlclose(module_);
#endif
    }
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;

    bool loaded() const { return module_ != nullptr; }
    Release release() const {
#if defined(_WIN32)
        return reinterpret_cast<Release>(reinterpret_cast<void*>(GetProcAddress(module_, kReleaseName)));
#else
        return reinterpret_cast<Release>(dlsym(module_, kReleaseName));
#endif
    }

  private:
#if defined(_WIN32)
    HMODULE module_ = nullptr;
#else
    void* module_ = nullptr;
#endif
};

TEST(EngineLibrary, ExportsTheReleaseFunctionOfTheNumberFormatCacheWhichFreesBlocksOfTheProcessHeap) {
    const EngineModule engine;
    ASSERT_TRUE(engine.loaded());
    const Release release = engine.release();
    ASSERT_NE(release, nullptr);
    void* block = HeapAlloc(GetProcessHeap(), 0, 64);
    ASSERT_NE(block, nullptr);
    release(&block);  // the leak check of the sanitizer build sees a block that stays
}

}  // namespace
