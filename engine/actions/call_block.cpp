/*
 * Runs a stored function object as an action step; clones and reverses are new actions built from
 * the same function.
 */
#include "engine/actions/call_block.h"

#include <cassert>

#include "engine/base/guarded_call.h"

namespace engine {

CallBlock* CallBlock::create(const std::function<void()>& fn) {
    return engine::create<CallBlock>(fn);
}

bool CallBlock::init(const std::function<void()>& fn) {
    // The assert is gone when NDEBUG is defined; an empty function is then stored, and update()
    // skips it.
    assert(fn && "CallBlock needs a function; use DelayTime for a step that does nothing");
    fn_ = fn;
    return true;
}

CallBlock::~CallBlock() = default;

CallBlock* CallBlock::clone() const {
    return create(fn_);
}

CallBlock* CallBlock::reverse() const {
    return create(fn_);
}

void CallBlock::update(float) {
    // The function may stop the sequence that holds this action.
    RetainGuard keepAlive(this);
    if (fn_) guardedCall("a call block", fn_);
}

}  // namespace engine
