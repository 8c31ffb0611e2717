#pragma once
// A platform object that counts its own deletion, for tests of the style-object cache.

#include <memory>

#include "vector/style/style_object.h"

namespace kes::testing {

class SysDataProbe final : public StyleObjectSysData {
  public:
    explicit SysDataProbe(int& deaths) : deaths_(deaths) {}
    ~SysDataProbe() override { ++deaths_; }

  private:
    int& deaths_;
};

}  // namespace kes::testing
