// The device kind a host chooses is what the kind escape answers, device by device.

#include <gtest/gtest.h>

#include "rxcore/rxcore.h"

namespace {

intptr_t kindOf(RXDEVICE device) {
    return RXCallOutput<RXOutput::Escape>(device, int32_t(RXEscape::DeviceKind), intptr_t(0), nullptr,
                                          nullptr);
}

TEST(DeviceKind, HostChoosesStoredMetafilePlaybackForOneDevice) {
    RXDEVICE playing = RXCreateOutputDevice();
    RXDEVICE other = RXCreateOutputDevice();
    RXSetOutputDeviceKind(playing, RXDeviceKind::MetafilePlayback);
    EXPECT_EQ(kindOf(playing), intptr_t(RXDeviceKind::MetafilePlayback));
    EXPECT_EQ(kindOf(other), intptr_t(RXDeviceKind::Display));
    RXSetOutputDeviceKind(playing, RXDeviceKind::Display);
    EXPECT_EQ(kindOf(playing), intptr_t(RXDeviceKind::Display));
    RXDestroyOutputDevice(playing);
    RXDestroyOutputDevice(other);
    // A device that is gone is left alone.
    RXSetOutputDeviceKind(playing, RXDeviceKind::Printer);
}

}  // namespace
