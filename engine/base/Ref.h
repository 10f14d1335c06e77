#pragma once

#include <cassert>
#include <utility>

namespace qe {

// Intrusive reference count. Objects start with one reference; `create()` factories
// hand that reference to the autorelease pool, which drops it at the end of the frame,
// so whoever wants to keep the object (a parent node, an action, a RefPtr) retains it.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() {
        assert(refs_ > 0 && "retain() on a released object");
        ++refs_;
    }
    void release();
    // Hands one reference to the pool; returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refs_; }

  protected:
    Ref() = default;
    virtual ~Ref() = default;

  private:
    unsigned refs_ = 1;
};

// Objects handed over by autorelease(); the director drains it once per frame, and
// tests and tools drain it when they are done with a batch of objects.
class AutoreleasePool {
  public:
    static void add(Ref* object);
    static void drain();
    static bool contains(const Ref* object);
};

// Owning smart pointer over Ref objects (retains on copy, releases on destruction).
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset() {
        if (p_) std::exchange(p_, nullptr)->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }

  private:
    T* p_ = nullptr;
};

// The usual factory body: construct, run init(args...), hand to the pool; nullptr
// when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace qe
