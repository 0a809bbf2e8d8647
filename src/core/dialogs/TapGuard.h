#pragma once

namespace slurpkin {

/// The message, no-internet and settings dialogs hold `GameController::canTap` false while any of them is open. A
/// dialog that closes calls this after its own deactivation: the guard is free again only when no other one is left,
/// such as the newer panel that has just replaced it.
void ReleaseTapGuard();

}  // namespace slurpkin
