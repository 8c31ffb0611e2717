#pragma once
// Finds the engine's one entry, DEProc, in the engine's shared library, as a viewer that loads the
// engine at run time does.

#include <cstdint>
#include <string>

#include "figeng/display_record.h"

namespace figeng::host {

/// The signature of DEProc.
using EngineEntry = int64_t (*)(uint16_t message, uint64_t wParam, int64_t lParam, DisplayRecord* record);

/// The loaded engine library. It stays loaded until the object is destroyed; the entry is valid
/// while it lives.
class EngineLibrary {
  public:
    /// Loads the library named by the FIGENG_ENGINE environment variable when that is set, else
    /// the one beside this program, else (on Linux) the one in the lib folder beside the
    /// program's bin folder, else the one that the system's search finds. On failure entry() is
    /// null and error() says why in one line.
    EngineLibrary();
    ~EngineLibrary();
    EngineLibrary(const EngineLibrary&) = delete;
    EngineLibrary& operator=(const EngineLibrary&) = delete;

    EngineEntry entry() const { return entry_; }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

  private:
    void* module_ = nullptr;
    EngineEntry entry_ = nullptr;
    std::string path_;
    std::string error_;
};

}  // namespace figeng::host
