#include <algorithm>
#include <cassert>

#include "engine/base/guarded_call.h"
#include "engine/base/log.h"
#include "game/physics/space_manager.h"

namespace {
using Invocation = SpaceManager::SmgrInvocation;

// An exception cannot unwind through the library's step: it stops here, and the contact is
// processed as if no callback were registered.
int call(CollisionMoment moment, cpArbiter* arbiter, cpSpace* space, void* data) noexcept {
    const auto* invocation = static_cast<const Invocation*>(data);
    if (!invocation || !invocation->function) return 1;
    int result = 1;
    engine::guardedCall("a collision callback",
                        [&] { result = invocation->function(moment, arbiter, space); });
    return result;
}

cpBool begin(cpArbiter* arbiter, cpSpace* space, cpDataPointer data) noexcept {
    return call(CollisionMoment::Begin, arbiter, space, data) != 0;
}

cpBool preSolve(cpArbiter* arbiter, cpSpace* space, cpDataPointer data) noexcept {
    return call(CollisionMoment::PreSolve, arbiter, space, data) != 0;
}

void postSolve(cpArbiter* arbiter, cpSpace* space, cpDataPointer data) noexcept {
    call(CollisionMoment::PostSolve, arbiter, space, data);
}

void separate(cpArbiter* arbiter, cpSpace* space, cpDataPointer data) noexcept {
    call(CollisionMoment::Separate, arbiter, space, data);
}

// What the library does for a pair without a handler of its own: ask the wildcard handlers of
// both types.
cpBool defaultBegin(cpArbiter* arbiter, cpSpace* space, cpDataPointer) {
    const cpBool a = cpArbiterCallWildcardBeginA(arbiter, space);
    const cpBool b = cpArbiterCallWildcardBeginB(arbiter, space);
    return a && b;
}

cpBool defaultPreSolve(cpArbiter* arbiter, cpSpace* space, cpDataPointer) {
    const cpBool a = cpArbiterCallWildcardPreSolveA(arbiter, space);
    const cpBool b = cpArbiterCallWildcardPreSolveB(arbiter, space);
    return a && b;
}

void defaultPostSolve(cpArbiter* arbiter, cpSpace* space, cpDataPointer) {
    cpArbiterCallWildcardPostSolveA(arbiter, space);
    cpArbiterCallWildcardPostSolveB(arbiter, space);
}

void defaultSeparate(cpArbiter* arbiter, cpSpace* space, cpDataPointer) {
    cpArbiterCallWildcardSeparateA(arbiter, space);
    cpArbiterCallWildcardSeparateB(arbiter, space);
}

bool lists(std::initializer_list<CollisionMoment> moments, CollisionMoment moment) {
    return std::find(moments.begin(), moments.end(), moment) != moments.end();
}

void resetToDefaults(cpCollisionHandler* handler) {
    handler->beginFunc = defaultBegin;
    handler->preSolveFunc = defaultPreSolve;
    handler->postSolveFunc = defaultPostSolve;
    handler->separateFunc = defaultSeparate;
    handler->userData = nullptr;
}
}  // namespace

void SpaceManager::addCollisionCallbackBetweenType(unsigned int typeA, unsigned int typeB,
                                                   CollisionFunction function) {
    addCollisionCallbackBetweenType(typeA, typeB, std::move(function),
                                    {CollisionMoment::Begin, CollisionMoment::PreSolve,
                                     CollisionMoment::PostSolve, CollisionMoment::Separate});
}

void SpaceManager::addCollisionCallbackBetweenType(unsigned int typeA, unsigned int typeB,
                                                   CollisionFunction function,
                                                   std::initializer_list<CollisionMoment> moments) {
    if (!space_) return;
    if (!function) {
        assert(!"SpaceManager: pass a callable function object for a collision callback");
        engine::logWarning("SpaceManager: an empty collision callback was not registered");
        return;
    }
    auto invocation =
        std::make_shared<SmgrInvocation>(SmgrInvocation{typeA, typeB, std::move(function)});
    retireInvocation(findInvocation(typeA, typeB));
    registerHandlers(invocation.get(), moments);
    invocations_.push_back(std::move(invocation));
}

// The entry replaced by a new registration of its pair leaves the list at once, so a removal
// finds the new one. Inside a step it may be the callback running now, or the key of a removal
// deferred to the end of the step: it stays alive until the step is over.
void SpaceManager::retireInvocation(SmgrInvocation* invocation) {
    auto it = std::find_if(invocations_.begin(), invocations_.end(),
                           [invocation](const auto& held) { return held.get() == invocation; });
    if (it == invocations_.end()) return;
    if (isLocked()) retired_.push_back(std::move(*it));
    invocations_.erase(it);
}

// Registering a pair again replaces its whole handler, as a fresh registration would.
void SpaceManager::registerHandlers(SmgrInvocation* invocation,
                                    std::initializer_list<CollisionMoment> moments) {
    cpCollisionHandler* handler =
        cpSpaceAddCollisionHandler(space_, invocation->typeA, invocation->typeB);
    resetToDefaults(handler);
    if (lists(moments, CollisionMoment::Begin)) handler->beginFunc = begin;
    if (lists(moments, CollisionMoment::PreSolve)) handler->preSolveFunc = preSolve;
    if (lists(moments, CollisionMoment::PostSolve)) handler->postSolveFunc = postSolve;
    if (lists(moments, CollisionMoment::Separate)) handler->separateFunc = separate;
    handler->userData = invocation;
}

void SpaceManager::removeCollisionCallbackBetweenType(unsigned int typeA, unsigned int typeB) {
    if (!space_) return;
    SmgrInvocation* invocation = findInvocation(typeA, typeB);
    if (!invocation) return;
    if (isLocked()) return defer(removeInvocationAfterStep, invocation);
    removeInvocationNow(invocation);
}

SpaceManager::SmgrInvocation* SpaceManager::findInvocation(unsigned int typeA,
                                                           unsigned int typeB) const {
    for (const auto& invocation : invocations_) {
        if ((invocation->typeA == typeA && invocation->typeB == typeB) ||
            (invocation->typeA == typeB && invocation->typeB == typeA)) {
            return invocation.get();
        }
    }
    return nullptr;
}

void SpaceManager::removeInvocationAfterStep(cpSpace*, void* invocation, void* manager) {
    auto* self = static_cast<SpaceManager*>(manager);
    // A registration made since, in the same step, replaced the pair: the new one stays.
    const bool held = std::any_of(self->invocations_.begin(), self->invocations_.end(),
                                  [invocation](const auto& h) { return h.get() == invocation; });
    if (held) self->removeInvocationNow(static_cast<SmgrInvocation*>(invocation));
}

void SpaceManager::muteCollisionCallbacks() {
    for (const auto& invocation : invocations_) {
        resetToDefaults(cpSpaceAddCollisionHandler(space_, invocation->typeA, invocation->typeB));
    }
}

// The library cannot forget a pair's handler; handing it back to the defaults is the same.
void SpaceManager::removeInvocationNow(SmgrInvocation* invocation) {
    cpCollisionHandler* handler =
        cpSpaceAddCollisionHandler(space_, invocation->typeA, invocation->typeB);
    resetToDefaults(handler);
    std::erase_if(invocations_,
                  [invocation](const auto& held) { return held.get() == invocation; });
}
