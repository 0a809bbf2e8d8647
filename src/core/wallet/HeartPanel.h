#pragma once

#include "core/panels/Panel.h"
#include "engine/audio/AudioClip.h"

namespace slurpkin {

/// The lives dialog: it offers a life for a video.
class HeartPanel final : public Panel {
public:
    static inline Ref<HeartPanel> Instance;
    static void Describe(Schema<HeartPanel>& schema);

    /// What a play button asks first. With no life left it opens the dialog, and the level must not start.
    static bool OpenIfOutOfLives();

    void PostInit() override { Instance = this; }
    /// Chooses the view and keeps it up to date. It does not show the panel.
    void SetUp();
    void Close() override;

    void GetHeart();
    void OnBuyHeart() { Close(); }

private:
    void ShowView(int lives);
    Task<> GrantHeart();

    Ref<GameObject> fullObj;
    Ref<GameObject> normalObj;
    AudioClip outOfHeartSFX;
};

}  // namespace slurpkin
