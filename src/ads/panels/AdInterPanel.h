#pragma once

#include "core/panels/Panel.h"
#include "platform/DateTime.h"

namespace slurpkin {

/// Promotes the maker's other game in the manner of an interstitial, without needing a network. It is for seasoned
/// players who do not have that game, and shows at most every three minutes.
class AdInterPanel final : public Panel {
public:
    static inline Ref<AdInterPanel> Instance;
    static void Describe(Schema<AdInterPanel>& schema);

    void PostInit() override;
    /// Whether it has opened.
    bool SetUp();
    void Close() override;
    void OpenURL() const;

private:
    /// The music's volume before the panel lowered it.
    float current = 1;
    DateTime lastTime;
};

}  // namespace slurpkin
