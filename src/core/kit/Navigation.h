#pragma once

#include <functional>

namespace slurpkin {

class Image;

/// Sets the home up and shows it, then calls `then`: at once, or as soon as the home has been spawned. A level must
/// be left through `GameController::Close` first.
void ReturnToHome(std::function<void()> then = {});

/// What a level's menu button opens: the pause panel where the remote switch asks for it, otherwise the settings.
void OpenPauseOrSettings();
/// Swaps that button's pause icon for the gear when it opens the settings.
void FitMenuIcon(Image& icon);

/// Asks for an interstitial under the common rule.
void AskForInterstitial();

}  // namespace slurpkin
