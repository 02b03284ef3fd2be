/*
 * Checks who frees an object when engine::create runs its init and that init fails, by returning
 * false or by throwing. The test type counts destructions and can hand itself to a static owner
 * first. Without an owner the object must be gone when create returns; with one, it must survive
 * until the owner lets go.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/ref.h"

using engine::Ref;
using engine::RefPtr;

namespace {
// Counts its destructions; init may hand itself to an outside owner before it fails.
struct Fragile : Ref {
    // Both are static because create returns no pointer on failure, so the tests need another way
    // to see the object.
    static inline int destroyed = 0;
    static inline RefPtr<Fragile> owner;
    ~Fragile() override { ++destroyed; }
    enum class Ends { Fails, Throws, Succeeds };
    bool init(Ends ends, bool adopt) {
        // Adoption comes before the failure, so the owner already holds its reference when create
        // cleans up.
        if (adopt) owner = this;
        if (ends == Ends::Throws) throw std::runtime_error("init");
        return ends == Ends::Succeeds;
    }
};

class CreateOnFailure : public ::testing::Test {
  protected:
    void SetUp() override {
        Fragile::destroyed = 0;
        Fragile::owner = nullptr;
    }
    // The owner would otherwise keep its object alive beyond the test.
    void TearDown() override { Fragile::owner = nullptr; }
};
}  // namespace

TEST_F(CreateOnFailure, AFailedOrThrowingInitFreesAnObjectNobodyElseHolds) {
    EXPECT_EQ(engine::create<Fragile>(Fragile::Ends::Fails, false), nullptr);
    EXPECT_EQ(Fragile::destroyed, 1);
    EXPECT_THROW(engine::create<Fragile>(Fragile::Ends::Throws, false), std::runtime_error);
    // The count runs on from the first case, so 2 means one destruction for each failure.
    EXPECT_EQ(Fragile::destroyed, 2);
}

TEST_F(CreateOnFailure, AnOwnerThatInitGaveTheObjectToKeepsItUntilItLetsGo) {
    struct Case {
        const char* name;
        Fragile::Ends ends;
    };
    for (const Case& c :
         {Case{"returns false", Fragile::Ends::Fails}, Case{"throws", Fragile::Ends::Throws}}) {
        SCOPED_TRACE(c.name);
        Fragile::destroyed = 0;
        if (c.ends == Fragile::Ends::Throws) {
            EXPECT_THROW(engine::create<Fragile>(c.ends, true), std::runtime_error);
        } else {
            EXPECT_EQ(engine::create<Fragile>(c.ends, true), nullptr);
        }
        ASSERT_TRUE(Fragile::owner);
        EXPECT_EQ(Fragile::destroyed, 0);
        // create has given up its own reference, so the owner's is the one left. Deleting the
        // object outright would leave the owner with a dangling pointer.
        EXPECT_EQ(Fragile::owner->getReferenceCount(), 1u);
        Fragile::owner = nullptr;
        EXPECT_EQ(Fragile::destroyed, 1);
    }
}
