#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace slurpkin {

/// Makes an implementation the answer to `Service<Interface>()` for as long as this object lives. The programs and
/// the tests keep one beside each implementation they own; a later one hides an earlier one until it goes.
template <class Interface>
class Provided {
public:
    explicit Provided(Interface& implementation) : previous(std::exchange(current, &implementation)) {}
    ~Provided() { current = previous; }
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;

    static Interface* Current() { return current; }

private:
    static inline Interface* current = nullptr;
    Interface* previous;
};

/// The implementation of a platform interface, or null where the program provides none.
template <class Interface>
Interface* FindService() {
    return Provided<Interface>::Current();
}

/// The implementation of a platform interface. Throws when the program provides none.
template <class Interface>
Interface& Service() {
    Interface* service = FindService<Interface>();
    if (service == nullptr) throw std::logic_error(std::string("no service provided for ") + typeid(Interface).name());
    return *service;
}

}  // namespace slurpkin
