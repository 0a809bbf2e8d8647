#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace slurpkin {

/// A notification with any number of listeners. A listener that names its owner is dropped with that owner, so it
/// may capture `this`, and a static event needs no cleaning between runs.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const Tracked* owner, Handler handler) { listeners.push_back({owner, std::move(handler)}); }
    /// For a handler that holds only values.
    void Add(Handler handler) { Add(nullptr, std::move(handler)); }
    void Remove(const Tracked* owner) {
        std::erase_if(listeners, [owner](const Listener& listener) { return listener.owner.Get() == owner; });
    }
    void Clear() { listeners.clear(); }

    /// Calls the listeners that are there now; a handler may add and remove listeners.
    void operator()(Args... args) {
        std::erase_if(listeners, [](const Listener& listener) { return listener.owner.Expired(); });
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& listener : snapshot) listener.handler(args...);
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        Handler handler;
    };

    std::vector<Listener> listeners;
};

}  // namespace slurpkin
