#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class RoomController;
class SpriteRenderer;
struct FurnitureData;

/// One furniture place of a room. It shows a variant part by part, and keeps what it loaded per variant so that the
/// variants that were only previewed can be let go when the furniture screen closes.
class FurnitureController final : public Component {
public:
    static void Describe(Schema<FurnitureController>& schema);
    void OnDestroy() override;

    void SetUp(RoomController& room, int roomID, int itemID);
    /// Shows variant `id`, wrapped by the number of variants; `curID` reflects it before the pictures arrive.
    void SetID(int id);
    /// Keeps the saved variant's pictures on screen and releases every other variant's.
    void OnReleasUnused();
    int curID() const { return id; }

private:
    Task<> LoadVariant(int variant);

    std::vector<Ref<SpriteRenderer>> sprites;
    int roomID = 0;
    int itemID = 0;
    int id = 0;
    Ref<RoomController> curRoom;
    const FurnitureData* data = nullptr;
    std::map<int, std::vector<Sprite>> spriteDict;
    Routine loading;
};

}  // namespace slurpkin
