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
    SysDataProbe stock(deaths);
    {
        Holder owning;
        owning.setSysData(new SysDataProbe(deaths), false);
        const Holder ownCopy(owning);
        EXPECT_EQ(ownCopy.sysData(), nullptr);

        Holder sharing;
        sharing.setSysData(&stock, true);
        const Holder sharedCopy(sharing);
        EXPECT_EQ(sharedCopy.sysData(), &stock);
        EXPECT_TRUE(sharedCopy.isSysDataShared());

        Holder assigned;
        assigned.setSysData(new SysDataProbe(deaths), false);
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
    holder.setSysData(&stock, true);
    holder.releaseIfOwned();
    EXPECT_EQ(holder.sysData(), &stock);
    holder.release();
    EXPECT_EQ(holder.sysData(), nullptr);
    EXPECT_EQ(deaths, 0);
}

TEST(StyleObject, AttachingAnotherObjectDeletesTheOwnedOne) {
    int deaths = 0;
    Holder holder;
    auto* first = new SysDataProbe(deaths);
    holder.attachSysData(first, false);
    holder.setSysData(first, false);
    EXPECT_EQ(deaths, 0) << "attaching the same object again keeps it";
    holder.setSysData(new SysDataProbe(deaths), false);
    EXPECT_EQ(deaths, 1);
    holder.invalidate();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(holder.sysData(), nullptr);
}

TEST(StyleObject, HashBytesCountsWordsFromTheFirstByte) {
    alignas(4) std::array<std::byte, 12> buffer{};
    const std::array<uint8_t, 6> bytes{1, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < bytes.size(); ++i) buffer[i] = std::byte{bytes[i]};
    EXPECT_EQ(StyleObject::hashBytes(std::span(buffer).first(4)), 0x04030201U);
    // 0x04030201 ^ 5 ^ 6
    EXPECT_EQ(StyleObject::hashBytes(std::span(buffer).first(6)), 0x04030202U);
    for (size_t i = 0; i < bytes.size(); ++i) buffer[i + 1] = std::byte{bytes[i]};
    EXPECT_EQ(StyleObject::hashBytes(std::span(buffer).subspan(1, 6)), 0x04030202U)
        << "the same bytes at another address hash alike";
    EXPECT_EQ(StyleObject::hashBytes(nullptr, 0), 0U);
}

}  // namespace
}  // namespace kes
