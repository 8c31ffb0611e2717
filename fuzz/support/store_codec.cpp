/*
 * Moves a document between three forms: a live chunk store, the nested StoreBytes, and a flat byte
 * string. readStore and encode lead from a store to bytes, decode and buildStore lead back.
 * StoreBytes in the middle is what a mutator can edit without keeping any counts, because encode
 * derives them from the vectors. The flat form is checked only for its structure in decode;
 * whether the entries are acceptable is left to the store's own calls in buildStore.
 */
#include "support/store_codec.h"

#include <algorithm>
#include <cstring>

namespace figeng::fuzz {

namespace {

constexpr uint8_t kMagic[4] = {'F', 'G', 'S', 'T'};

/// The first run of each section that has change items, in section order.
std::vector<std::pair<uint32_t, uint32_t>> sectionFirstRuns(CHSTORE store) {
    std::vector<std::pair<uint32_t, uint32_t>> firsts;
    CHSectionInfo info{};
    // Section numbers are tried from 0 until the store refuses one. A section without a start item
    // gets no entry, so positions in the result can differ from section numbers.
    for (uint32_t section = 0; CHGetSectionInfo(store, section, &info) == CH_OK; ++section) {
        uint32_t run = 0;
        if (info.startItemId != CH_NO_ID && CHGetRunFromItemId(store, info.startItemId, &run) == CH_OK)
            firsts.emplace_back(section, run);
    }
    return firsts;
}

RunBytes readRun(CHSTORE store, uint32_t run) {
    RunBytes out;
    for (uint32_t list = 0; list < CH_LIST_COUNT; ++list) {
        const uint32_t size = CHGetEntrySize(list);
        CHRunInfo info{};
        if (size == 0 || CHGetRunInfo(store, run, list, &info) != CH_OK) continue;
        // Both ids are inclusive: 5 to 8 is four entries.
        const uint32_t count = info.lastId - info.firstId + 1;
        ListBytes entries{list, std::vector<uint8_t>(size_t(count) * size)};
        if (CHGetItems(store, list, info.firstId, count, entries.bytes.data()) == CH_OK)
            out.lists.push_back(std::move(entries));
    }
    return out;
}

// Numbers are written as they lie in memory, which gives the documented byte order on a
// little-endian machine.
class Writer {
  public:
    void bytes(const void* data, size_t size) {
        // An empty vector may hand over a null pointer, so nothing is computed from it.
        if (size == 0) return;
        const auto* p = static_cast<const uint8_t*>(data);
        out_.insert(out_.end(), p, p + size);
    }
    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v) { bytes(&v, sizeof v); }
    void u32(uint32_t v) { bytes(&v, sizeof v); }
    std::vector<uint8_t> take() { return std::move(out_); }

  private:
    std::vector<uint8_t> out_;
};

// Reads in step with Writer. A read that does not fit returns false and leaves the position where
// it was.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> data) : data_(data) {}
    bool bytes(void* out, size_t size) {
        if (size == 0) return true;
        // at_ never passes the end, so the subtraction cannot wrap; comparing at_ + size with the
        // end instead could overflow.
        if (data_.size() - at_ < size) return false;
        std::memcpy(out, data_.data() + at_, size);
        at_ += size;
        return true;
    }
    bool u8(uint8_t& v) { return bytes(&v, sizeof v); }
    bool u16(uint16_t& v) { return bytes(&v, sizeof v); }
    bool u32(uint32_t& v) { return bytes(&v, sizeof v); }
    size_t left() const { return data_.size() - at_; }

  private:
    std::span<const uint8_t> data_;
    size_t at_ = 0;
};

}  // namespace

StoreBytes readStore(CHSTORE store) {
    StoreBytes out;
    const auto firsts = sectionFirstRuns(store);
    for (size_t i = 0; i < firsts.size(); ++i) {
        SectionBytes section;
        const uint32_t first = firsts[i].second;
        // A section ends where the next listed one begins: with first runs 0 and 3, the first
        // section takes runs 0 to 2. The last has no successor and runs on until the store calls
        // the run number a bad argument.
        const uint32_t end = i + 1 < firsts.size() ? firsts[i + 1].second : UINT32_MAX;
        CHRunInfo probe{};
        for (uint32_t run = first; run < end; ++run) {
            if (CHGetRunInfo(store, run, CH_LIST_CHANGE, &probe) == CH_ERROR_BAD_ARGUMENT) break;
            section.runs.push_back(readRun(store, run));
        }
        out.sections.push_back(std::move(section));
    }
    return out;
}

CHSTORE buildStore(const StoreBytes& bytes) {
    CHSTORE store = CHCreateStore();
    if (!store) return nullptr;
    for (const SectionBytes& section : bytes.sections) {
        // A section without runs is skipped, so a decoded input with a zero run count does not
        // open one in the store.
        if (section.runs.empty()) continue;
        bool ok = CHBeginSection(store) == CH_OK;
        for (size_t r = 0; ok && r < section.runs.size(); ++r) {
            // The first run is filled straight after CHBeginSection; CHBeginRun is called just
            // between runs.
            if (r > 0) ok = CHBeginRun(store) == CH_OK;
            for (const ListBytes& entries : section.runs[r].lists) {
                const uint32_t size = CHGetEntrySize(entries.list);
                if (!ok || size == 0) continue;
                // Rounds down: 35 bytes in a list of 16-byte entries append two entries and leave
                // out 3 bytes.
                const auto count = uint32_t(entries.bytes.size() / size);
                if (count > 0)
                    ok = CHAppendItems(store, entries.list, entries.bytes.data(), count, nullptr) == CH_OK;
            }
        }
        // After a failure the remaining appends are skipped and the section is not ended. The
        // whole store is destroyed, so the caller never gets a half-built one.
        if (!ok || CHEndSection(store, 0) != CH_OK) {
            CHDestroyStore(store);
            return nullptr;
        }
    }
    return store;
}

std::vector<uint8_t> encode(const StoreBytes& store) {
    Writer w;
    w.bytes(kMagic, sizeof kMagic);
    // Each count is capped to its field, and the loop uses the capped value, so the count written
    // matches what follows. Of 300 lists in a run, 255 are written.
    const auto sections = uint16_t(std::min<size_t>(store.sections.size(), UINT16_MAX));
    w.u16(sections);
    for (size_t s = 0; s < sections; ++s) {
        const auto& runs = store.sections[s].runs;
        const auto runCount = uint16_t(std::min<size_t>(runs.size(), UINT16_MAX));
        w.u16(runCount);
        for (size_t r = 0; r < runCount; ++r) {
            const auto& lists = runs[r].lists;
            const auto listCount = uint8_t(std::min<size_t>(lists.size(), UINT8_MAX));
            w.u8(listCount);
            for (size_t l = 0; l < listCount; ++l) {
                w.u8(uint8_t(lists[l].list));
                w.u32(uint32_t(lists[l].bytes.size()));
                w.bytes(lists[l].bytes.data(), lists[l].bytes.size());
            }
        }
    }
    return w.take();
}

// Appends to out without clearing it, so pass an empty one. Bytes after the last section are
// ignored.
bool decode(std::span<const uint8_t> data, StoreBytes& out) {
    Reader r(data);
    uint8_t magic[4];
    uint16_t sections = 0;
    if (!r.bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 || !r.u16(sections))
        return false;
    for (uint16_t s = 0; s < sections; ++s) {
        uint16_t runs = 0;
        if (!r.u16(runs)) return false;
        SectionBytes& section = out.sections.emplace_back();
        for (uint16_t k = 0; k < runs; ++k) {
            uint8_t lists = 0;
            if (!r.u8(lists)) return false;
            RunBytes& run = section.runs.emplace_back();
            for (uint8_t l = 0; l < lists; ++l) {
                uint8_t list = 0;
                uint32_t size = 0;
                // The size is checked against the bytes left before the resize, so a claimed 4 GB
                // in a short input fails here without being allocated. It also means the read
                // below cannot fail.
                if (!r.u8(list) || !r.u32(size) || size > r.left()) return false;
                ListBytes& entries = run.lists.emplace_back();
                entries.list = list;
                entries.bytes.resize(size);
                r.bytes(entries.bytes.data(), size);
            }
        }
    }
    return true;
}

}  // namespace figeng::fuzz
