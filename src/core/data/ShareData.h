#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// A pose in which a character's picture can be shared.
struct AnimItems {
    static void Describe(Schema<AnimItems>& schema);

    bool isUnlock() const;
    void SetUnlock() const;

    std::string iconName;
    int id = 0;
    /// The character.
    int type = 0;
    bool isFree = false;
    bool isAds = false;
    bool isCoin = false;
    int price = 0;
    int requireAds = 0;
};

/// The poses of one character, and the atlas of their icons.
struct DataAnim {
    static void Describe(Schema<DataAnim>& schema);

    AtlasRef atlast;
    std::vector<AnimItems> items;
};

/// The poses of all characters.
class ShareData {
public:
    static void Describe(Schema<ShareData>& schema);

    const std::vector<DataAnim>& DATA() const { return datas; }
    void SetData(std::vector<DataAnim> groups) { datas = std::move(groups); }

private:
    std::vector<DataAnim> datas;
};

}  // namespace slurpkin
