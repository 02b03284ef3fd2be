/*
 * Exercises Dictionary through its key order, the reference counts of its values, typed lookup and
 * deep copies, then through a thousand keys with replacements and removals. Dictionary and Array
 * hold references to their contents, so the tests watch getReferenceCount and undo the one cycle
 * they build. The last test runs without the fixture and drains the shared autorelease pool
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/array.h"
#include "engine/data/bool.h"
#include "engine/data/dictionary.h"
#include "engine/data/integer.h"
#include "engine/data/string.h"
#include "support/engine_fixture.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::String;

class Dictionaries : public milkatos::test::EngineTest {};

TEST_F(Dictionaries, KeysComeBackInTheOrderTheyWereFirstSet) {
    Dictionary* dict = Dictionary::create();
    for (const char* key : {"zeta", "alpha", "mid", "beta"})
        dict->setObject(String::create(key), key);
    // Setting a key that exists swaps its value but keeps its place, so alpha stays second.
    dict->setObject(String::create("again"), "alpha");
    dict->removeObjectForKey("mid");
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"zeta", "alpha", "beta"}));
    EXPECT_STREQ(dict->objectForKeyAs<String>("alpha")->getCString(), "again");
    EXPECT_EQ(dict->count(), 3u);
}

TEST_F(Dictionaries, RetainsValuesAndReleasesReplacedOnes) {
    String* first = String::create("first");
    String* second = String::create("second");
    Dictionary* dict = Dictionary::create();
    dict->setObject(first, "k");
    // One reference comes from creation and one from the dictionary.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    // Setting the same object again must leave the count at 2: the dictionary owns one reference
    // per entry, however often it is set.
    dict->setObject(first, "k");
    EXPECT_EQ(first->getReferenceCount(), 2u);
    dict->setObject(second, "k");
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    dict->removeObjectForKey("k");
    // Removing a key that is not there does nothing.
    dict->removeObjectForKey("absent");
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(dict->objectForKey("k"), nullptr);
}

TEST_F(Dictionaries, TypedLookupRejectsTheWrongKind) {
    Dictionary* dict = Dictionary::create();
    dict->setObject(String::create("1"), "item");
    dict->setObject(nullptr, "nothing");
    // Asking for the wrong kind gives null, not a pointer of the wrong type, so callers can test
    // the result instead of checking the kind first.
    EXPECT_EQ(dict->objectForKeyAs<Array>("item"), nullptr);
    EXPECT_NE(dict->objectForKeyAs<String>("item"), nullptr);
    EXPECT_EQ(dict->objectForKey("nothing"), nullptr);
}

TEST_F(Dictionaries, DeepCopiesDuplicateArraysAndStrings) {
    Dictionary* original = Dictionary::create();
    Array* items = Array::createWithCapacity(5);
    items->addObject(String::create("1"));
    items->addObject(String::create("3"));
    original->setObject(items, "item");
    original->setObject(engine::Bool::create(true), "flag");

    Dictionary* copy = original->deepCopy();
    Array* copied = copy->objectForKeyAs<Array>("item");
    // An assertion that ends the test, because the lines below use the pointer.
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, items);
    ASSERT_EQ(copied->count(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto* a = static_cast<String*>(items->objectAtIndex(i));
        auto* b = static_cast<String*>(copied->objectAtIndex(i));
        // The strings are new objects with equal text; a shallow copy would share the pointers and
        // fail here.
        EXPECT_NE(a, b);
        EXPECT_TRUE(a->isEqual(b));
    }
    // Changes to the copy must not show in the original: items keeps its two strings and original
    // its two keys, while the copy gains a third.
    copied->removeObjectAtIndex(0);
    copy->setObject(String::create("x"), "extra");
    EXPECT_EQ(items->count(), 2u);
    EXPECT_EQ(original->count(), 2u);
    EXPECT_EQ(copy->allKeys(), (std::vector<std::string>{"item", "flag", "extra"}));
}

TEST_F(Dictionaries, ACopyOfAContainerInsideItselfStopsAtTheDepthLimit) {
    Array* loop = Array::create();
    // The array now holds a reference to itself, so its count cannot reach zero until the element
    // is removed, and an unlimited deep copy would recurse without end.
    loop->addObject(loop);
    ::testing::internal::CaptureStderr();
    Array* copy = loop->deepCopy();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("warning"), std::string::npos);
    // The outermost copy still has its one element; the cut happens further down.
    EXPECT_EQ(copy->count(), 1u);
    // Break the cycle so the sanitizer sees no leak.
    loop->removeAllObjects();
}

}  // namespace

// Many keys, replaced and removed in the middle: every key is still found at its place.
TEST(DictionaryIndex, FindsEveryKeyAfterReplacementsAndRemovals) {
    engine::Dictionary* dict = engine::Dictionary::create();
    for (int i = 0; i < 1000; ++i) dict->setObject(engine::Integer::create(i), std::to_string(i));
    for (int i = 0; i < 1000; i += 3)
        dict->setObject(engine::Integer::create(-i), std::to_string(i));
    // Removes 1, 4, 7 and so on up to 997, which is 333 keys. Setting "1" again afterwards brings
    // the count to 668.
    for (int i = 1; i < 1000; i += 3) dict->removeObjectForKey(std::to_string(i));
    dict->setObject(engine::Integer::create(7777), "1");

    ASSERT_EQ(dict->count(), 1000u - 333u + 1u);
    for (int i = 0; i < 1000; ++i) {
        const auto* value = dict->objectForKeyAs<engine::Integer>(std::to_string(i));
        // The remainder by 3 tells what happened to a key: 0 was negated (3 holds -3), 1 was
        // removed except for "1" itself, and 2 was left alone (5 holds 5).
        if (i % 3 == 1 && i != 1) {
            EXPECT_EQ(value, nullptr) << i;
        } else if (i == 1) {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->intValue(), 7777);
        } else {
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(value->intValue(), i % 3 == 0 ? -i : i) << i;
        }
    }
    const std::vector<std::string> keys = dict->allKeys();
    EXPECT_EQ(keys.front(), "0");
    EXPECT_EQ(keys[1], "2");
    EXPECT_EQ(keys.back(), "1") << "a removed key set again goes to the end";
    // The objects made here were not released by hand, so the pool is emptied last, when dict is
    // no longer used.
    engine::AutoreleasePool::shared().drain();
}
