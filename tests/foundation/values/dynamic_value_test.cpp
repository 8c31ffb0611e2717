/*
 * Checks values that can follow another value times a factor: a read multiplies along the chain,
 * and a set normally travels the same way, dividing at the links. A bound value sits in its
 * reference's listener list, so binding, unbinding and destruction must keep both ends in step.
 * Recorder logs the notifications by name, and tests compare that log as well as the numbers. It
 * has to outlive the values it watches, because their destruction still calls it.
 */
#include "foundation/values/dynamic_value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/error/exception.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Property;
using testing::StrEq;
using testing::Throws;

using FloatValue = kes::DynamicValue<float>;
using IntValue = kes::DynamicValue<int32_t>;

// Throws calls its argument itself, so the tests pass a lambda and not the result of the call.
auto invalidState(const char* message) {
    return Throws<kes::Exception>(AllOf(Property(&kes::Exception::getCode, kes::ERROR_INVALID_STATE),
                                        Property(&kes::Exception::what, StrEq(message))));
}

const char* const kCycleMessage = "[0xF] DynamicValue: Can't set a reference to itself";

/// Writes down what it is told, as "changed <name>" or "deleted <name>".
template <typename T>
class Recorder : public kes::DynamicValueListener<T> {
  public:
    void watch(kes::DynamicValue<T>& value, std::string name) {
        names_.push_back({&value, std::move(name)});
        value.addListener(this);
    }
    void valueChanged(kes::DynamicValue<T>* source) override {
        events.push_back("changed " + nameOf(source));
    }
    void valueDeleted(kes::DynamicValue<T>* source) override {
        events.push_back("deleted " + nameOf(source));
    }

    std::vector<std::string> events;

  private:
    std::string nameOf(const kes::DynamicValue<T>* source) const {
        // The newest name first: a destroyed value's address may come back for another one.
        for (auto entry = names_.rbegin(); entry != names_.rend(); ++entry) {
            // Compares addresses only, so it also works for a value that is being destroyed.
            if (entry->first == source) return entry->second;
        }
        return "?";
    }
    std::vector<std::pair<const kes::DynamicValue<T>*, std::string>> names_;
};

// A bound value is itself a listener of the one it follows, so its address can be looked up here.
// The cast only suits the parameter type of indexOf.
bool lists(const FloatValue& value, const kes::DynamicValueListener<float>* listener) {
    return value.listeners().indexOf(const_cast<kes::DynamicValueListener<float>*>(listener)) >= 0;
}

TEST(DynamicValue, StartsFreeAtTheEngineDefaults) {
    const FloatValue scale;
    const IntValue dimension;
    EXPECT_EQ(scale.get(), 1.0f);
    EXPECT_EQ(dimension.get(), 0);
    EXPECT_EQ(scale.reference(), nullptr);
    EXPECT_EQ(scale.factor(), 1.0f);
}

TEST(DynamicValue, BoundValueReadsAndSetsThroughItsReference) {
    Recorder<float> recorder;  // outlives the values it watches
    FloatValue a(3.0f);
    FloatValue b;
    recorder.watch(a, "a");
    recorder.watch(b, "b");
    b.setReference(&a, 2.0f, false, false);
    EXPECT_EQ(b.get(), 6.0f);
    EXPECT_TRUE(recorder.events.empty());

    // Stores 10 / 2 = 5 in a, and b then shows 5 * 2. b reports once, after a.
    b.set(10.0f);
    EXPECT_EQ(a.get(), 5.0f);
    EXPECT_EQ(b.get(), 10.0f);
    EXPECT_THAT(recorder.events, ElementsAre("changed a", "changed b"));
}

TEST(DynamicValue, PushingTheOwnValueSetsTheReference) {
    Recorder<float> recorder;
    FloatValue a(3.0f);
    FloatValue b(4.0f);
    recorder.watch(a, "a");
    recorder.watch(b, "b");
    // The third argument pushes b's 4 to a as 4 / 2 = 2, so b goes on showing 4. With false, as in
    // the test above, a keeps its number and nothing is reported.
    b.setReference(&a, 2.0f, true, false);
    EXPECT_EQ(a.get(), 2.0f);
    EXPECT_EQ(b.get(), 4.0f);
    EXPECT_THAT(recorder.events, ElementsAre("changed a", "changed b"));
}

TEST(DynamicValue, BreakOnSetFreesTheValueInsteadOfPassingItOn) {
    FloatValue a(3.0f);
    FloatValue b;
    // The fourth argument makes the next set end the binding: 10 stays in b, a keeps 3, and the
    // flag is cleared along with the reference.
    b.setReference(&a, 2.0f, false, true);
    b.set(10.0f);
    EXPECT_EQ(a.get(), 3.0f);
    EXPECT_EQ(b.get(), 10.0f);
    EXPECT_EQ(b.reference(), nullptr);
    EXPECT_FALSE(b.breaksOnSet());
    EXPECT_FALSE(lists(a, &b));
}

TEST(DynamicValue, UnbindKeepsTheNumberShown) {
    Recorder<float> recorder;
    FloatValue a(4.0f);
    FloatValue b;
    recorder.watch(b, "b");
    b.setReference(&a, 0.5f, false, false);
    // Makes 4 * 0.5 = 2 b's own number. A change is reported although get gives the same result
    // before and after.
    b.unbind();
    EXPECT_EQ(b.get(), 2.0f);
    EXPECT_EQ(b.reference(), nullptr);
    EXPECT_EQ(b.factor(), 1.0f);
    EXPECT_FALSE(lists(a, &b));
    EXPECT_THAT(recorder.events, ElementsAre("changed b"));
    a.set(8.0f);
    EXPECT_EQ(b.get(), 2.0f);
}

TEST(DynamicValue, RebindingLeavesTheFormerReference) {
    FloatValue a(1.0f);
    FloatValue c(5.0f);
    FloatValue b;
    b.setReference(&a, 1.0f, false, false);
    b.setReference(&c, 2.0f, false, false);
    EXPECT_FALSE(lists(a, &b));
    EXPECT_TRUE(lists(c, &b));
    EXPECT_EQ(b.get(), 10.0f);
}

TEST(DynamicValue, DestroyedReferenceLeavesItsFollowersWithTheirNumbers) {
    Recorder<float> recorder;
    FloatValue b;
    FloatValue c;
    {
        FloatValue a(3.0f);
        recorder.watch(a, "a");
        recorder.watch(b, "b");
        b.setReference(&a, 2.0f, false, false);
        c.setReference(&b, 1.0f, false, false);
    }
    // b is freed with 3 * 2 = 6, while c goes on following b: only the link to the destroyed value
    // is cut.
    EXPECT_EQ(b.reference(), nullptr);
    EXPECT_EQ(b.get(), 6.0f);
    EXPECT_EQ(c.get(), 6.0f);
    EXPECT_EQ(c.reference(), &b);
    EXPECT_THAT(recorder.events, ElementsAre("deleted a", "changed b"));

    // A destroyed follower leaves its reference's listeners, and its own followers keep what it showed.
    {
        FloatValue e;
        e.setReference(&b, 0.5f, false, false);
        c.setReference(&e, 1.0f, false, false);
        recorder.watch(e, "e");
    }
    // e was showing 6 * 0.5 = 3, and c keeps that. The bound e reports a change before its
    // deletion, whereas the free a reported just the deletion.
    EXPECT_EQ(c.reference(), nullptr);
    EXPECT_EQ(c.get(), 3.0f);
    EXPECT_THAT(recorder.events, ElementsAre("deleted a", "changed b", "changed e", "deleted e"));
    {
        FloatValue d;
        d.setReference(&b, 1.0f, false, false);
        EXPECT_TRUE(lists(b, &d));
    }
    // The recorder is the one left: c went when it was bound to e, and e and d when they were
    // destroyed.
    EXPECT_EQ(b.listeners().count(), 1);
}

TEST(DynamicValue, IntegerInstanceTruncatesAtEveryLink) {
    IntValue a(7);
    IntValue b;
    IntValue c;
    b.setReference(&a, 0.5f, false, false);
    c.setReference(&b, 3.0f, false, false);
    // 7 * 0.5 is cut to 3 before the next link, so c shows 9, where 7 * 1.5 in one step would give
    // 10.
    EXPECT_EQ(b.get(), 3);
    EXPECT_EQ(c.get(), 9);
    // 5 / 3 gives 1 at b, 1 / 0.5 gives 2 at a.
    c.set(5);
    EXPECT_EQ(a.get(), 2);
    // Not the 5 just set: a's 2 gives 1 at b, and 1 * 3 is 3.
    EXPECT_EQ(c.get(), 3);
}

TEST(DynamicValue, IntegerResultsBeyondTheRangeSaturate) {
    IntValue a(std::numeric_limits<int32_t>::max());
    IntValue b;
    b.setReference(&a, 4.0f, false, false);
    EXPECT_EQ(b.get(), std::numeric_limits<int32_t>::max());
    IntValue c;
    c.setReference(&a, 1e-12f, false, false);
    // -100 / 1e-12 is about -1e14, which is held at the minimum.
    c.set(-100);
    EXPECT_EQ(a.get(), std::numeric_limits<int32_t>::min());
}

TEST(DynamicValue, ReferencesThatCloseACycleAreRefused) {
    FloatValue a(2.0f);
    EXPECT_THAT([&] { a.setReference(&a, 1.0f, true, false); }, invalidState(kCycleMessage));
    EXPECT_EQ(a.reference(), nullptr);
    EXPECT_EQ(a.listeners().count(), 0);

    // a follows b, b follows c: c may follow neither.
    FloatValue b(3.0f);
    FloatValue c(4.0f);
    FloatValue other(9.0f);
    a.setReference(&b, 1.0f, false, false);
    b.setReference(&c, 1.0f, false, false);
    c.setReference(&other, 1.0f, false, false);
    // A refusal must come before any change: although push and break are both requested, c keeps
    // its reference, factor and flag, other keeps 9 and a gains no listener.
    EXPECT_THAT([&] { c.setReference(&a, 2.0f, true, true); }, invalidState(kCycleMessage));
    EXPECT_THAT([&] { c.setReference(&b, 2.0f, true, true); }, invalidState(kCycleMessage));
    EXPECT_EQ(c.reference(), &other);
    EXPECT_EQ(c.factor(), 1.0f);
    EXPECT_FALSE(c.breaksOnSet());
    EXPECT_EQ(a.listeners().count(), 0);
    EXPECT_EQ(a.get(), 9.0f);
    // Travels through b and c to other, so the chain still works after the refusals.
    a.set(5.0f);
    EXPECT_EQ(other.get(), 5.0f);
}

TEST(DynamicValue, NullReferenceIsRefusedWithoutText) {
    FloatValue a(3.0f);
    FloatValue b;
    b.setReference(&a, 2.0f, false, false);
    EXPECT_THAT([&] { b.setReference(nullptr, 1.0f, true, false); }, invalidState("[0xF] "));
    EXPECT_EQ(b.reference(), &a);
    EXPECT_EQ(b.get(), 6.0f);
}

TEST(DynamicValue, FactorZeroPassesNothingOn) {
    FloatValue a(3.0f);
    FloatValue b(7.0f);
    // A push would have to divide by 0, so it is skipped and a keeps 3. b shows 3 * 0 = 0 and not
    // its own 7, and the later set leaves a alone too.
    b.setReference(&a, 0.0f, true, false);
    EXPECT_EQ(a.get(), 3.0f);
    EXPECT_EQ(b.get(), 0.0f);
    b.set(4.0f);
    EXPECT_EQ(a.get(), 3.0f);

    IntValue c(3);
    IntValue d(7);
    d.setReference(&c, 0.0f, true, false);
    d.set(4);
    EXPECT_EQ(c.get(), 3);
    EXPECT_EQ(d.get(), 0);
}

TEST(DynamicValue, MissingListenerEntryIsAnErrorExceptOnDestruction) {
    FloatValue a(3.0f);
    Recorder<float> stranger;
    EXPECT_THAT([&] { a.removeListener(&stranger); },
                Throws<kes::Exception>(Property(&kes::Exception::getCode, kes::ERROR_INDEX_OUT_OF_RANGE)));
    {
        auto b = std::make_unique<FloatValue>();
        b->setReference(&a, 2.0f, false, false);
        // Takes b out of the list while b still refers to a. unbind then throws and must leave b
        // bound, but destruction has to get by without the entry, since an exception leaving a
        // destructor would normally end the program.
        a.removeListener(b.get());
        EXPECT_THAT([&] { b->unbind(); }, Throws<kes::Exception>(Property(&kes::Exception::getCode,
                                                                          kes::ERROR_INDEX_OUT_OF_RANGE)));
        EXPECT_EQ(b->reference(), &a);
        EXPECT_NO_THROW(b.reset());
    }
    EXPECT_EQ(a.listeners().count(), 0);
}

}  // namespace
