#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace slurpkin {

/// The base of whatever a `Ref` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Makes every handle false now, ahead of the destructor.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& handle);

/// A weak handle. It is false when it was never set or once its target is gone, and throws when used then.
/// `T` may be an incomplete type wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (pointer != nullptr) alive = static_cast<const Tracked*>(pointer)->alive;
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null. The pointer is good until the end of the frame.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef(typeid(Ref));
        return *target;
    }

    /// True when it was set and its target has gone since.
    bool Expired() const { return alive && !*alive; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace slurpkin
