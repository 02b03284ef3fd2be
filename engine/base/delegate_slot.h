#pragma once

#include <vector>

namespace engine {

class DelegateSlotLink;

// The base of a delegate interface whose sources hold it in a DelegateSlot: a delegate that is
// destroyed leaves every slot that holds it, so no source calls it afterwards (as touch
// delegates leave their dispatchers). A copy of a delegate is held by no slot.
class LeavingDelegate {
  protected:
    LeavingDelegate() = default;
    LeavingDelegate(const LeavingDelegate&) {}
    LeavingDelegate& operator=(const LeavingDelegate&) { return *this; }
    ~LeavingDelegate();

  private:
    friend class DelegateSlotLink;
    std::vector<DelegateSlotLink*> slots_;
};

// The part of a DelegateSlot that does not depend on the delegate's type.
class DelegateSlotLink {
  protected:
    DelegateSlotLink() = default;
    ~DelegateSlotLink() { leave(); }
    DelegateSlotLink(const DelegateSlotLink&) = delete;
    DelegateSlotLink& operator=(const DelegateSlotLink&) = delete;

    void join(LeavingDelegate& delegate);
    void leave();
    // The delegate is being destroyed; the slot is already off its list.
    virtual void forget() = 0;

  private:
    friend class LeavingDelegate;
    LeavingDelegate* joined_ = nullptr;
};

// A source's non-owning pointer to its delegate `D` (a LeavingDelegate), null once the delegate
// is destroyed. Main thread.
template <typename D>
class DelegateSlot final : private DelegateSlotLink {
  public:
    DelegateSlot() = default;
    ~DelegateSlot() = default;

    DelegateSlot& operator=(D* delegate) {
        leave();
        delegate_ = delegate;
        if (delegate) join(*delegate);
        return *this;
    }

    D* get() const { return delegate_; }
    D* operator->() const { return delegate_; }
    explicit operator bool() const { return delegate_ != nullptr; }

  private:
    void forget() override { delegate_ = nullptr; }

    D* delegate_ = nullptr;
};

}  // namespace engine
