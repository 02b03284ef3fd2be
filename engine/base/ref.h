#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count. A new object starts with a count of 1, owned by whoever called
// `new`; `create<T>` hands that reference to the autorelease pool.
class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches 0.
    void release();
    // Gives one reference to the autorelease pool, which releases it at the next drain.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return referenceCount_; }

  private:
    uint32_t referenceCount_ = 1;
};

// The pool drained once per frame by the director, after the updates and before drawing.
class AutoreleasePool {
  public:
    static AutoreleasePool& shared();
    void add(Ref* object);
    // Releases every object added so far; objects added while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

  private:
    std::vector<Ref*> objects_;
};

// A member that keeps its object alive for as long as it points to it.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(T* p) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
        return *this;
    }
    RefPtr& operator=(const RefPtr& o) { return *this = o.p_; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            if (p_) p_->release();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

  private:
    T* p_ = nullptr;
};

// Builds a T, runs `init(args...)`; on success the object is autoreleased and returned. On
// failure, or when init throws, the reference of `new` is released rather than the object
// deleted: init may have handed the object to an owner (a parent, an observer list) that still
// holds it. The exception goes on to the caller.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    bool ok = false;
    try {
        ok = object->init(std::forward<Args>(args)...);
    } catch (...) {
        static_cast<Ref*>(object)->release();
        throw;
    }
    if (!ok) {
        static_cast<Ref*>(object)->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Holds a reference for the length of a scope: used around callbacks that may drop the last
// other reference to the object they run on.
class RetainGuard {
  public:
    explicit RetainGuard(Ref* r) : r_(r) {
        if (r_) r_->retain();
    }
    ~RetainGuard() {
        if (r_) r_->release();
    }
    RetainGuard(const RetainGuard&) = delete;
    RetainGuard& operator=(const RetainGuard&) = delete;

  private:
    Ref* r_;
};

}  // namespace engine
