/*
 * Checks that DelegateSlot, which points to a delegate without owning it, and LeavingDelegate, the
 * base that delegates derive from, stay consistent whichever of them dies first. Destroying a
 * delegate must empty the slots that still hold it, and only those.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/delegate_slot.h"

using engine::DelegateSlot;
using engine::LeavingDelegate;

namespace {
struct Listener : LeavingDelegate {
    virtual ~Listener() = default;
};
}  // namespace

TEST(ADelegateSlot, IsEmptyOnceItsDelegateIsDestroyed) {
    DelegateSlot<Listener> slot;
    auto listener = std::make_unique<Listener>();
    slot = listener.get();
    EXPECT_EQ(slot.get(), listener.get());
    listener.reset();
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_FALSE(slot);
}

TEST(ADelegateSlot, ThatDiesFirstIsNotWrittenWhenItsDelegateIsDestroyed) {
    auto listener = std::make_unique<Listener>();
    auto slot = std::make_unique<DelegateSlot<Listener>>();
    *slot = listener.get();
    slot.reset();
    listener.reset();  // the address sanitizer reports a write through the freed slot
}

TEST(ADelegateSlot, GivenAnotherDelegateKeepsItWhenTheFirstIsDestroyed) {
    DelegateSlot<Listener> slot;
    auto first = std::make_unique<Listener>();
    Listener second;
    slot = first.get();
    slot = &second;
    // The slot moved on to second before first died, so this destruction must not clear it.
    first.reset();
    EXPECT_EQ(slot.get(), &second);
    slot = nullptr;
    EXPECT_EQ(slot.get(), nullptr);
}

TEST(ADelegateSlot, SharesItsDelegateWithOtherSlotsAndEachForgetsIt) {
    DelegateSlot<Listener> a, b, c;
    auto listener = std::make_unique<Listener>();
    a = listener.get();
    b = listener.get();
    c = listener.get();
    // One of three slots lets go by hand; a and c must still be reached when the listener dies.
    b = nullptr;
    listener.reset();
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(c.get(), nullptr);
}

TEST(ADelegateSlot, DoesNotHoldACopyOfItsDelegate) {
    DelegateSlot<Listener> slot;
    auto listener = std::make_unique<Listener>();
    slot = listener.get();
    // The copy is made while the original sits in a slot. It must not take over that tie, or
    // destroying the copy would empty a slot that points to the original.
    auto copy = std::make_unique<Listener>(*listener);
    copy.reset();
    EXPECT_EQ(slot.get(), listener.get());
}
