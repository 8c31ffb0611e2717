#pragma once
// A chunk store as bytes, so that a fuzzer can mutate documents: sections of runs, and in each run
// the entries of every list. The engine never sees these bytes; it reads the store they rebuild.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "vmkch/vmkch.h"

namespace figeng::fuzz {

/// The entries of one list in one run, as raw bytes (a whole number of entries).
struct ListBytes {
    uint32_t list = 0;
    std::vector<uint8_t> bytes;
};

struct RunBytes {
    std::vector<ListBytes> lists;
};

struct SectionBytes {
    std::vector<RunBytes> runs;
};

struct StoreBytes {
    std::vector<SectionBytes> sections;
};

/// Reads every visible section of a store.
StoreBytes readStore(CHSTORE store);

/// A new store holding what bytes describes, or null when the store refuses it; the caller
/// destroys it with CHDestroyStore. Entries of lists that have no entry size, and a list's trailing
/// part entry, are left out.
CHSTORE buildStore(const StoreBytes& bytes);

/// The encoding: "FGST", then for each section a u16 run count, for each run a u8 list count and
/// for each list a u8 list number, a u32 byte count and the bytes; a u16 section count follows the
/// magic. Little-endian.
std::vector<uint8_t> encode(const StoreBytes& store);

/// False when data is not a whole encoding; what was read stays in out. Counts are capped, so an
/// input never makes more than it holds.
bool decode(std::span<const uint8_t> data, StoreBytes& out);

}  // namespace figeng::fuzz
