#pragma once

#include <functional>
#include <string>

namespace slurpkin {

/// What every video button does: asks for a rewarded video, and once it has been watched runs `grant` and logs the
/// event, if one is named. In the `UnlockAll` mode it grants at once, without the event.
///
/// The answer comes frames later or never, so the callbacks hold values or test a `Ref`. `refused` runs only when
/// there is no video to show; one that the player closes early gives no answer at all.
void GrantAfterVideo(std::function<void()> grant, std::string eventName = {}, std::function<void()> refused = {});

}  // namespace slurpkin
