#pragma once

#include <vector>

#include "core/data/RoomData.h"
#include "engine/assets/Templates.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class FurnitureController;

/// One room of the house: where the pet stands in it, its furniture places and the one toy or soap that may be out.
class RoomController : public Component {
public:
    static void Describe(Schema<RoomController>& schema);

    /// Brings the pet in, loads the furniture and shows the room.
    virtual void SetUp();
    void LoadBackGround();
    void Show() { Object().SetActive(true); }
    /// Also puts away the item that is out.
    void Hide();

    /// A spawn while one is under way is dropped; a later one replaces the item that is out.
    Task<> SpawnItem(int item);
    bool hasItem() const { return static_cast<bool>(currentItem); }
    bool IsSpawning() const { return isSpawn; }

    void SetItem(int itemID, int id);
    const std::vector<SpriteRef>& GetItem(int itemID, int id) const;
    const FurnitureData& GetDataFur(int itemID) const;
    FurPartData GetPartData(int itemID, int id) const;
    FurnitureController* GetCtrl(int itemID) const;
    int GetLength(int itemID) const;

    int roomID = 0;

private:
    const RoomData& Data() const;

    Vec2 idlePos{0};
    std::vector<Ref<FurnitureController>> furnitures;
    std::vector<TemplateRef> interactAsset;
    Ref<GameObject> currentItem;
    const RoomData* data = nullptr;
    bool isSpawn = false;
};

}  // namespace slurpkin
