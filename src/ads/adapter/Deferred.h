#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// Wraps a handler for an ad service so that it runs in the frame after the event, and only if its owner is still
/// there. The handler may therefore capture the owner, and may destroy the ad that raised the event.
template <class Handler>
auto Deferred(Component* owner, Handler handler) {
    return [owner = Ref(owner), handler](auto... arguments) {
        if (owner) owner->Invoke(0, [=] { handler(arguments...); });
    };
}

}  // namespace slurpkin
