/*
 * Checks the array's reference counting, its order after removals, and its tolerance of null and
 * of indexes outside its range. Counts are read from the stored strings themselves: a fresh string
 * holds one reference, and each place it takes in an array adds another.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/data/array.h"
#include "engine/data/string.h"
#include "support/engine_fixture.h"

namespace {

using engine::Array;
using engine::String;

class Arrays : public milkatos::test::EngineTest {};

TEST_F(Arrays, HoldsAReferenceUntilTheObjectLeaves) {
    String* s = String::create("1");
    Array* array = Array::createWithCapacity(5);
    array->addObject(s);
    EXPECT_EQ(s->getReferenceCount(), 2u);
    array->removeObjectAtIndex(0);
    EXPECT_EQ(s->getReferenceCount(), 1u);
    EXPECT_EQ(array->count(), 0u);
}

TEST_F(Arrays, ReleasesEverythingWhenDestroyed) {
    String* s = String::create("kept");
    s->retain();
    // Made with new rather than create, so that the release below is the last one and destroys the
    // array on the spot.
    Array* array = new Array();
    array->init();
    array->addObject(s);
    array->addObject(s);
    // One from creation, one from the retain above and two from the array, which counts the same
    // object once for each entry. Destroying the array gives back two.
    EXPECT_EQ(s->getReferenceCount(), 4u);
    array->release();
    EXPECT_EQ(s->getReferenceCount(), 2u);
    s->release();
}

TEST_F(Arrays, KeepsOrderAndRemovesTheRightEntry) {
    Array* array = Array::create();
    for (const char* text : {"a", "b", "c", "b"}) array->addObject(String::create(text));
    // Takes the first "b" by position: a, b, c, b becomes a, c, b, so the equal text at the end
    // must stay.
    array->removeObjectAtIndex(1);
    ASSERT_EQ(array->count(), 3u);
    EXPECT_STREQ(static_cast<String*>(array->objectAtIndex(0))->getCString(), "a");
    EXPECT_STREQ(static_cast<String*>(array->objectAtIndex(1))->getCString(), "c");
    EXPECT_STREQ(static_cast<String*>(array->lastObject())->getCString(), "b");
    engine::Ref* c = array->objectAtIndex(1);
    array->removeObject(c);
    EXPECT_FALSE(array->containsObject(c));
    EXPECT_EQ(array->count(), 2u);
}

TEST_F(Arrays, BadIndexesAndNullAreHarmless) {
    Array* array = Array::createWithCapacity(5);
    array->addObject(nullptr);
    array->addObject(String::create("only"));
    // With one entry stored, 1 is just past the end, 5 equals the capacity, and -1 becomes the
    // largest size_t, which must not wrap round to a valid position.
    for (size_t index : {size_t{1}, size_t{5}, static_cast<size_t>(-1)}) {
        EXPECT_EQ(array->objectAtIndex(index), nullptr) << index;
        array->removeObjectAtIndex(index);
    }
    EXPECT_EQ(array->count(), 1u);
    EXPECT_EQ(Array::create()->lastObject(), nullptr);
}

}  // namespace
