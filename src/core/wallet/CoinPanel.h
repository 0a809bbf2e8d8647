#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class Text;

/// A counter that shows one balance, and pulses when the wallet changes.
class CoinPanel final : public Component {
public:
    static void Describe(Schema<CoinPanel>& schema);

    void Start() override;
    void OnDisable() override { coinTransform->SetLocalScale(1); }
    void OnDestroy() override;

    void UpdateData(int amount);
    void CoinEffect();
    void Active() { Object().SetActive(true); }
    void Deactive() { Object().SetActive(false); }
    void Show() { Active(); }
    void Hide() { Deactive(); }

private:
    Task<> Pulse();

    Ref<Text> dataText;
    Ref<GameObject> coinTransform;
    /// One of the `CoinManager`'s types.
    int type = 0;
};

}  // namespace slurpkin
