// The process heap, movable global memory, the tick count, the version and the last error.

#include "win32/headless/kernel32.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "objects.h"

using namespace headless;

namespace {

/// Blocks of the process heap carry their size in front of them, so that reallocation and
/// HeapSize need no table.
struct alignas(16) BlockHeader {
    // The alignment of the struct pads this to 16 bytes, so the caller's memory right after it is
    // aligned as well. HeapReAlloc and HeapSize step back by one header to read it.
    size_t size;
};

/// More than any caller asks for; a larger request fails as an exhausted heap would.
constexpr size_t kMaxBlock = size_t{1} << 32;

// Only the address matters: it is the heap handle that the heap functions compare against.
int heapToken;

struct GlobalBlock : Object {
    static constexpr Kind kKind = Kind::Global;
    GlobalBlock() : Object(kKind) {}
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    // Counts GlobalLock calls not yet undone. It does not keep the block alive, as GlobalFree does
    // not look at it.
    int locks = 0;
};

// The tick count is base alone when fixed, or base plus the milliseconds since the stored moment.
struct Ticks {
    bool fixed = false;
    DWORD base = 0;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
};

Ticks& ticks() {
    static Ticks instance;
    return instance;
}

thread_local DWORD lastError = 0;

}  // namespace

extern "C" {

HANDLE WINAPI GetProcessHeap() { return &heapToken; }
HANDLE WINAPI GetCurrentProcess() { return reinterpret_cast<HANDLE>(intptr_t{-1}); }

LPVOID WINAPI HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes) {
    // The size limit also keeps the addition of the header below from wrapping round.
    if (heap != &heapToken || bytes > kMaxBlock) return nullptr;
    auto* block = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + bytes));
    if (!block) return nullptr;
    block->size = bytes;
    if (flags & HEAP_ZERO_MEMORY) std::memset(block + 1, 0, bytes);
    return block + 1;
}

LPVOID WINAPI HeapReAlloc(HANDLE heap, DWORD flags, LPVOID memory, SIZE_T bytes) {
    if (heap != &heapToken || !memory || bytes > kMaxBlock) return nullptr;
    auto* old = static_cast<BlockHeader*>(memory) - 1;
    // The old size must be read before realloc, which may release the old block. Growing from 10
    // to 16 bytes with HEAP_ZERO_MEMORY clears bytes 10 to 15 only.
    const size_t before = old->size;
    auto* block = static_cast<BlockHeader*>(std::realloc(old, sizeof(BlockHeader) + bytes));
    if (!block) return nullptr;  // the old block stays valid, as the caller expects
    block->size = bytes;
    if ((flags & HEAP_ZERO_MEMORY) && bytes > before)
        std::memset(reinterpret_cast<uint8_t*>(block + 1) + before, 0, bytes - before);
    return block + 1;
}

BOOL WINAPI HeapFree(HANDLE heap, DWORD, LPVOID memory) {
    if (heap != &heapToken) return FALSE;
    // Freeing null does nothing and counts as success.
    if (memory) std::free(static_cast<BlockHeader*>(memory) - 1);
    return TRUE;
}

SIZE_T WINAPI HeapSize(HANDLE heap, DWORD, LPCVOID memory) {
    if (heap != &heapToken || !memory) return SIZE_T(-1);
    return (static_cast<const BlockHeader*>(memory) - 1)->size;
}

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    if (bytes > kMaxBlock) return nullptr;
    auto block = std::make_shared<GlobalBlock>();
    // An empty request still gets one byte, so that there is storage to point to, while the
    // recorded size stays 0.
    block->bytes.reset(new (std::nothrow) uint8_t[bytes ? bytes : 1]);
    if (!block->bytes) return nullptr;
    block->size = bytes;
    if (flags & GMEM_ZEROINIT) std::memset(block->bytes.get(), 0, bytes);
    return addObject(std::move(block));
}

LPVOID WINAPI GlobalLock(HGLOBAL memory) {
    auto block = find<GlobalBlock>(memory);
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.get();
}

BOOL WINAPI GlobalUnlock(HGLOBAL memory) {
    auto block = find<GlobalBlock>(memory);
    if (!block || block->locks == 0) return FALSE;
    // The result tells whether the block is still locked: after two locks, the first unlock
    // returns TRUE and the second FALSE.
    return --block->locks > 0;
}

// Null means success here; a handle that could not be removed is handed back to the caller.
HGLOBAL WINAPI GlobalFree(HGLOBAL memory) {
    if (!memory) return nullptr;
    return removeObject(memory) ? nullptr : memory;
}

SIZE_T WINAPI GlobalSize(HGLOBAL memory) {
    auto block = find<GlobalBlock>(memory);
    return block ? block->size : 0;
}

DWORD WINAPI GetTickCount() {
    const Ticks& t = ticks();
    if (t.fixed) return t.base;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t.since);
    // The sum wraps at 32 bits, as the system's count does: a base of 0xFFFFFFF0 reads 0x10 after
    // 32 milliseconds. Callers should compare differences, not absolute values.
    return t.base + DWORD(uint64_t(elapsed.count()));
}

// With follow set, the count goes on from value in real time; without it, the count stands still
// at value.
void HeadlessSetTickCount(DWORD value, BOOL follow) {
    Ticks& t = ticks();
    t.fixed = !follow;
    t.base = value;
    t.since = std::chrono::steady_clock::now();
}

BOOL WINAPI GetVersionExA(LPOSVERSIONINFOA info) {
    if (!info || info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOA)) return FALSE;
    info->dwMajorVersion = 6;
    info->dwMinorVersion = 1;
    info->dwBuildNumber = 7601;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    info->szCSDVersion[0] = 0;
    return TRUE;
}

DWORD WINAPI GetLastError() { return lastError; }
void WINAPI SetLastError(DWORD error) { lastError = error; }

}  // extern "C"
