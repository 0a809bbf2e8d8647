#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/panels/NewPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Button;
class SpinSlot;
class Text;

/// The pet home's gift wheel: eight rewards in a new order at every opening, one spin, and the reward under the
/// pointer into the pet's economy. What can no longer be given is exchanged for gems or coins. The wheel closes
/// once its reward is on its way; the pop-ups that follow hold values and outlive it.
class SpinPetPanel final : public NewPanel<SpinPetPanel> {
public:
    enum class TypeRewardPet { Coin, SpinTicket, FoodSet, ClothesSet, KitchenItem, Monster };

    struct RewardPetSpin {
        static void Describe(Schema<RewardPetSpin>& schema);

        TypeRewardPet type = TypeRewardPet::Coin;
        int amount = 0;
        std::string descript;
        int percent = 0;
        Sprite icon;
    };

    static void Describe(Schema<SpinPetPanel>& schema);

    static constexpr int kSlots = 8;
    /// The reward that a roll of 0 to 99 falls on; past the end, the last one.
    static int RewardAtRoll(const std::vector<RewardPetSpin>& rewards, int roll);
    /// The places left in a storage of `limit` places holding `stock`; one over its limit has none.
    static int FreePlaces(int limit, int stock);

    void Check() const override;
    void SetUp();
    void OnClickSpin();
    void OnClickClose();

private:
    void SetList();
    void OnSpin();
    int GetID();
    void OnReward(int id);

    std::vector<RewardPetSpin> rewards;
    std::vector<Ref<Text>> textSlots;
    std::vector<Ref<SpinSlot>> slots;
    Ref<Button> spinBtn;
    Ref<GameObject> spinWheel;
    Sprite coinSprite;
    AudioClip spinClip;
    AudioClip doneClip;
    bool canClick = false;
};

constexpr auto EnumNames(SpinPetPanel::TypeRewardPet /*type*/) {
    return std::to_array<std::string_view>({"Coin", "SpinTicket", "FoodSet", "ClothesSet", "KitchenItem", "Monster"});
}

}  // namespace slurpkin
