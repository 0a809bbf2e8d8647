#pragma once

namespace slurpkin {

/// The analytics events of an ad's life. Each is logged twice: for the ad's type, and for all ads together.
class AdEvents {
public:
    enum class Type { Banner, Inter, Reward, OpenAd, NativeAd };

    static void Prepare(Type type);
    static void NoFill(Type type);
    static void ShowFail(Type type);
};

}  // namespace slurpkin
