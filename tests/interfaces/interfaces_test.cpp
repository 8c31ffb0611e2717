#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "trivial_implementations.h"

namespace kes {
namespace {

template <typename InterfaceType, typename ImplementationType>
struct Contract {
    using Interface = InterfaceType;
    using Implementation = ImplementationType;
};

template <typename T>
class InterfaceContract : public ::testing::Test {};

using Contracts =
    ::testing::Types<Contract<KSChunkerInfo, TrivialChunkerInfo>, Contract<KSSimpleVect, TrivialSimpleVect>,
                     Contract<KSDocument, TrivialDocument>, Contract<KSVectorHotspots, TrivialVectorHotspots>,
                     Contract<KSText, TrivialText>, Contract<KSChart, TrivialChart>,
                     Contract<KSSmartArt, TrivialSmartArt>>;
TYPED_TEST_SUITE(InterfaceContract, Contracts);

// Components hand each other these interfaces as plain pointers and are deleted through them.
TYPED_TEST(InterfaceContract, ImplementationIsDestroyedThroughTheInterface) {
    using Interface = typename TypeParam::Interface;
    static_assert(std::is_abstract_v<Interface>);
    static_assert(std::has_virtual_destructor_v<Interface>);

    bool destroyed = false;
    std::unique_ptr<Interface> object = std::make_unique<typename TypeParam::Implementation>(destroyed);
    object.reset();
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace kes
