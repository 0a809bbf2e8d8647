#pragma once

#include <string>

namespace slurpkin {

class GameObject;
class Panel;

/// What every screen of the pet's shops says when a price is more than the player's gems.
inline constexpr const char* kShortOfGemsText = "Play DIY to get more gem!";

/// Opens the short-of-gems panel over `opener`, which it may close to start a drink level; over the house itself when
/// there is none.
void OpenShortOfGems(Panel* opener);

/// Takes `price` gems when the player has them; otherwise opens the short-of-gems panel and takes nothing.
[[nodiscard]] bool PayGems(int price, Panel* opener);

/// Moves a selection frame onto a button of a grid and shows it.
void PutFrameOn(GameObject& frame, GameObject& button);

/// Scrolls the grid that holds `content` back to its first row, where a new tab begins.
void ScrollToTop(const GameObject& content);

/// A video count beside what it must reach, as "1/3".
std::string VideoCount(int watched, int required);

}  // namespace slurpkin
