#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/action.h"

namespace engine {

using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
#define callfunc_selector(SELECTOR) static_cast<engine::SEL_CallFunc>(&SELECTOR)
#define callfuncN_selector(SELECTOR) static_cast<engine::SEL_CallFuncN>(&SELECTOR)
#define callfuncND_selector(SELECTOR) static_cast<engine::SEL_CallFuncND>(&SELECTOR)

// Calls a member function or a function object when stepped. The selector's target is
// retained for as long as the action lives, so it cannot vanish before the call; an action kept
// by its own selector target must be dropped by that target to end the cycle. A call that
// throws is reported on stderr and goes no further than the action.
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    bool init(Ref* target, SEL_CallFunc selector);
    bool init(std::function<void()> function);
    CallFunc* clone() const override;
    // A call has no opposite: a copy.
    CallFunc* reverse() const override;
    void update(float t) override;

  protected:
    // Makes the call; subclasses call with other arguments.
    virtual void execute();

    RefPtr<Ref> selectorTarget_;

  private:
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> function_;
};

// Calls with the node the action runs on.
class CallFuncN : public CallFunc {
  public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(Ref* target, SEL_CallFuncN selector);
    bool init(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

  protected:
    void execute() override;

  private:
    SEL_CallFuncN selector_ = nullptr;
    std::function<void(Node*)> function_;
};

// Calls with the node the action runs on and a pointer the caller owns; it must outlive the
// action.
class CallFuncND : public CallFunc {
  public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    bool init(Ref* target, SEL_CallFuncND selector, void* data);
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override;

  protected:
    void execute() override;

  private:
    SEL_CallFuncND selector_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace engine
