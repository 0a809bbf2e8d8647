#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// Takes the picture of the share card and hands it to the device's share sheet. The first picture that is really
/// shared pays coins; a picture that cannot be written, or that the sheet does not send, pays nothing.
class SharedManager final : public Component {
public:
    static inline Ref<SharedManager> Instance;
    /// The name of the picture in the game's temporary folder; each share replaces the one before.
    static constexpr std::string_view kPictureName = "shared img.png";
    static constexpr int kFirstShareCoins = 25;
    static constexpr int kFirstShareIcons = 15;

    static void Describe(Schema<SharedManager>& schema);

    void Start() override;
    void OnDestroy() override;

    /// Captures the area of that object, exactly as the screen shows it, and shares it.
    void Shared(GameObject& rectObject);
    void OnReward();

    /// Whether the first share's coins are still to be paid.
    static bool FirstShareUnpaid();

    /// What a share would pay by the older rule; nothing asks.
    int moneyReward() const;
    bool hasRewawrd() const;

    /// The screen pixels that an object covers, from the bottom left, whole pixels only.
    static Rect ScreenArea(const GameObject& object);

    std::string subjectText;
    std::string text;

private:
    Task<> CaptureAndShare();

    /// What is captured. Should it be gone before the frame is drawn, there is no picture and nothing is shared.
    Ref<GameObject> rectShare;
    Rect rect;
    int w = 0;
    int h = 0;
};

}  // namespace slurpkin
