/*
 * Makes calls into action steps, either through a member function pointer on a retained target or
 * through a function object. Each init() checks its arguments before storing them. When the action
 * is stepped, the one update() in CallFunc holds the action alive and runs the virtual execute()
 * under a guard, so the subclasses only change which arguments are passed. Each class keeps its
 * own selector, and the target of the selector is shared through the base.
 */
#include "engine/actions/call_func.h"

#include <exception>
#include <utility>

#include "engine/base/guarded_call.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {
// The kind is the class name put in the warning, so one check serves all three classes.
bool checkSelector(const Ref* target, bool hasSelector, const char* kind) {
    if (target && hasSelector) return true;
    logWarning("%s: a target and a selector are both needed", kind);
    return false;
}

bool checkFunction(bool hasFunction, const char* kind) {
    if (hasFunction) return true;
    logWarning("%s: the function is empty", kind);
    return false;
}
}  // namespace

// --- CallFunc -----------------------------------------------------------------------------

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return engine::create<CallFunc>(target, selector);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return engine::create<CallFunc>(std::move(function));
}

bool CallFunc::init(Ref* target, SEL_CallFunc selector) {
    if (!checkSelector(target, selector != nullptr, "CallFunc")) return false;
    selectorTarget_ = target;
    selector_ = selector;
    return true;
}

bool CallFunc::init(std::function<void()> function) {
    // Checked before the move below, as a moved-from function can no longer be relied on to tell
    // whether it was empty.
    if (!checkFunction(static_cast<bool>(function), "CallFunc")) return false;
    function_ = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const {
    // An action is set up with a function or with a target and selector; a non-empty function_
    // decides which create() is used. A clone made the second way calls the same target object.
    return function_ ? create(function_) : create(selectorTarget_, selector_);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float) {
    // The call may stop the sequence holding this action, or drop the last reference to it.
    RetainGuard keepAlive(this);
    // execute() is virtual, so CallFuncN and CallFuncND get the same guard and the same hold on
    // the action without overriding update().
    guardedCall("an action's call", [this] { execute(); });
}

void CallFunc::execute() {
    if (function_) {
        function_();
    } else if (selectorTarget_ && selector_) {
        (selectorTarget_.get()->*selector_)();
    }
}

// --- CallFuncN ----------------------------------------------------------------------------

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return engine::create<CallFuncN>(target, selector);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return engine::create<CallFuncN>(std::move(function));
}

bool CallFuncN::init(Ref* target, SEL_CallFuncN selector) {
    // CallFunc::init() is not called, so the private selector_ and function_ of the base stay
    // empty. That is why clone() and execute() must be overridden here along with init().
    if (!checkSelector(target, selector != nullptr, "CallFuncN")) return false;
    selectorTarget_ = target;
    selector_ = selector;
    return true;
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    if (!checkFunction(static_cast<bool>(function), "CallFuncN")) return false;
    function_ = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return function_ ? create(function_) : create(selectorTarget_, selector_);
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::execute() {
    if (function_) {
        // target_ is the node the action runs on; selectorTarget_ is the object whose member
        // function is called. They may differ.
        function_(target_);
    } else if (selectorTarget_ && selector_) {
        (selectorTarget_.get()->*selector_)(target_);
    }
}

// --- CallFuncND ---------------------------------------------------------------------------

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    return engine::create<CallFuncND>(target, selector, data);
}

bool CallFuncND::init(Ref* target, SEL_CallFuncND selector, void* data) {
    if (!checkSelector(target, selector != nullptr, "CallFuncND")) return false;
    selectorTarget_ = target;
    selector_ = selector;
    // Kept as a bare pointer and never freed here. Null is accepted, and clones pass on the same
    // pointer.
    data_ = data;
    return true;
}

CallFuncND* CallFuncND::clone() const {
    return create(selectorTarget_, selector_, data_);
}
CallFuncND* CallFuncND::reverse() const {
    return clone();
}

void CallFuncND::execute() {
    if (selectorTarget_ && selector_) (selectorTarget_.get()->*selector_)(target_, data_);
}

}  // namespace engine
