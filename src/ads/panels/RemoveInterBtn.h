#pragma once

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace slurpkin {

class Button;
class Image;
class Text;

/// The home's button for the pause offer. It opens the offer, or counts a running pause down. It switches itself off
/// where there is no such offer.
class RemoveInterBtn final : public Component {
public:
    static void Describe(Schema<RemoveInterBtn>& schema);

    void OnEnable() override { SetUp(); }
    void OnDisable() override { Clear(); }
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void SetUp();
    void Clear() const;
    void SetTime(DateTime time);
    void SetReady();
    void SetTimeText();
    void SetProgress() const;
    void OnClick();

private:
    Task<> WakeUp();

    Ref<Button> btn;
    Ref<Text> timeRemain;
    Ref<GameObject> tickDone;
    Ref<Image> progressImg;

    DateTime timeLimit;
    bool canClick = false;
    /// No pause runs. Otherwise the countdown does.
    bool isReady = true;
};

}  // namespace slurpkin
