/*
 * Pins down who deletes the platform object attached to a style: an adopted object belongs to the
 * holder and dies with it, while a lent one is only pointed to. Copying, assigning, releasing and
 * replacing are each checked for both sorts by counting destroyed probes. The last test covers the
 * byte hash, which must depend on the bytes and not on where they lie in memory.
 */
#include "vector/style/style_object.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "sys_data_probe.h"

namespace kes {
namespace {

using testing::SysDataProbe;

class Holder : public StyleObject {
  public:
    using StyleObject::StyleObject;
};

TEST(StyleObject, CopiesShareOnlyASharedPlatformObject) {
    int deaths = 0;
    // Declared outside the block so that it outlives every holder it is lent to. It dies at the
    // end of the test, after the last count has been checked.
    SysDataProbe stock(deaths);
    {
        Holder owning;
        owning.adoptSysData(std::make_unique<SysDataProbe>(deaths));
        const Holder ownCopy(owning);
        // The copy starts without an object. Sharing the pointer would have two holders delete the
        // same probe.
        EXPECT_EQ(ownCopy.sysData(), nullptr);

        Holder sharing;
        sharing.lendSysData(stock);
        const Holder sharedCopy(sharing);
        EXPECT_EQ(sharedCopy.sysData(), &stock);
        EXPECT_TRUE(sharedCopy.isSysDataShared());

        Holder assigned;
        assigned.adoptSysData(std::make_unique<SysDataProbe>(deaths));
        assigned = sharing;
        EXPECT_EQ(deaths, 1) << "assignment drops the target's own object";
        EXPECT_EQ(assigned.sysData(), &stock);
    }
    EXPECT_EQ(deaths, 2) << "the owned object dies with its holder, the shared one does not";
}

TEST(StyleObject, ReleaseNeverDeletesASharedObject) {
    int deaths = 0;
    SysDataProbe stock(deaths);
    Holder holder;
    holder.lendSysData(stock);
    // releaseIfOwned leaves a lent object attached, whereas release detaches it; neither one
    // deletes it.
    holder.releaseIfOwned();
    EXPECT_EQ(holder.sysData(), &stock);
    holder.release();
    EXPECT_EQ(holder.sysData(), nullptr);
    EXPECT_EQ(deaths, 0);
}

TEST(StyleObject, AttachingAnotherObjectDeletesTheOwnedOne) {
    int deaths = 0;
    Holder holder;
    holder.adoptSysData(std::make_unique<SysDataProbe>(deaths));
    EXPECT_EQ(deaths, 0);
    // The first adopted probe dies here, when the second takes its place, and invalidate then
    // deletes the second.
    holder.adoptSysData(std::make_unique<SysDataProbe>(deaths));
    EXPECT_EQ(deaths, 1);
    holder.invalidate();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(holder.sysData(), nullptr);

    SysDataProbe stock(deaths);
    holder.adoptSysData(std::make_unique<SysDataProbe>(deaths));
    holder.lendSysData(stock);
    EXPECT_EQ(deaths, 3) << "a lent object takes the place of an adopted one";
    EXPECT_EQ(holder.sysData(), &stock);
    // Adopting after lending must also clear the shared mark, or the new probe would never be
    // deleted.
    holder.adoptSysData(std::make_unique<SysDataProbe>(deaths));
    EXPECT_FALSE(holder.isSysDataShared());
    holder.invalidate();
    EXPECT_EQ(deaths, 4) << "the adopted object dies, the stock one that was lent before does not";
}

TEST(StyleObject, HashBytesCountsWordsFromTheFirstByte) {
    alignas(4) std::array<std::byte, 12> buffer{};
    const std::array<uint8_t, 6> bytes{1, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < bytes.size(); ++i) buffer[i] = std::byte{bytes[i]};
    // The first byte is the lowest: 1, 2, 3, 4 form 0x04030201. The two bytes left over are mixed
    // in singly, and 1 ^ 5 ^ 6 gives the low byte 2 expected next.
    EXPECT_EQ(StyleObject::hashBytes(std::span(buffer).first(4)), 0x04030201U);
    // 0x04030201 ^ 5 ^ 6
    EXPECT_EQ(StyleObject::hashBytes(std::span(buffer).first(6)), 0x04030202U);
    // Moves the same six bytes up by one. The buffer is aligned to 4, so the span now starts at an
    // odd address, and words cut at aligned addresses would group the bytes differently.
    for (size_t i = 0; i < bytes.size(); ++i) buffer[i + 1] = std::byte{bytes[i]};
    EXPECT_EQ(StyleObject::hashBytes(std::span(buffer).subspan(1, 6)), 0x04030202U)
        << "the same bytes at another address hash alike";
    EXPECT_EQ(StyleObject::hashBytes({}), 0U);
}

}  // namespace
}  // namespace kes
