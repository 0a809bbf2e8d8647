#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class DuplicateItem;
class SpriteRenderer;

/// Where the pictures lie on the kitchen table. Fixed layouts place two to six of them; when one is added, the others
/// glide to the layout for the new count while it flies in from its bubble. At the end they gather at the middle of
/// the table's far edge and shrink away.
///
/// A layout's points are in table coordinates: u from 0 at the left edge to 1 at the right, v from 0 at the near edge
/// to 1 at the far one. Entry 0 is the newest picture's place.
class TablePosManager final : public Component {
public:
    static inline Ref<TablePosManager> Instance;
    static void Describe(Schema<TablePosManager>& schema);
    /// The most pictures a table holds: its layouts and its pool end there.
    static constexpr int kMaxItems = 6;

    void Awake() override { Instance = this; }
    void Start() override { Instance = this; }
    void Check() const override;

    /// Takes the table's near-left and far-right corners in the world.
    void Init(std::array<Vec2, 2> corners);
    bool IsInit() const { return isInit; }
    /// Lays the items a level starts with.
    void SetUp(const std::vector<Sprite>& sprites);
    /// Adds a copy of a picked bubble's picture.
    void DoDuplicateItem(const SpriteRenderer& main);
    /// The place of a new picture that becomes number `step` (from 0).
    Vec2 GetNewPos(int step) const;
    /// The place of picture `index` among `total`.
    Vec2 GetPosWithIndex(int total, int index) const;
    /// The pictures before number `step` glide to the layout for `step` + 1.
    void RelocatePos(int step);
    /// Every picture gathers at `GetHanPos` after `delay`.
    void MoveToMiddle(float delay);
    void Combine(float scaleTime);
    /// The middle of the table's far edge.
    Vec2 GetHanPos() const;
    void CloseAll();
    float GetMoveTime() const { return moveTime; }
    int Count() const { return curObj; }

private:
    Vec2 ToWorld(Vec2 table) const;
    const std::vector<Vec2>& Layout(int total) const;

    float moveTime = 0.4f;
    float jointTime = 0.2f;
    std::vector<Ref<DuplicateItem>> duplicateItems;
    std::vector<Vec2> pos2{{0.75f, 0.5f}, {0.25f, 0.5f}};
    std::vector<Vec2> pos3{{0.5f, 0.85f}, {0.75f, 0.35f}, {0.25f, 0.35f}};
    std::vector<Vec2> pos4{{0.75f, 0.85f}, {0.25f, 0.85f}, {0.25f, 0.35f}, {0.75f, 0.35f}};
    std::vector<Vec2> pos5{{0.5f, 0.9f}, {0.1f, 0.65f}, {0.35f, 0.3f}, {0.65f, 0.3f}, {0.9f, 0.65f}};
    std::vector<Vec2> pos6{{0.5f, 0.5f}, {0.5f, 1.0f}, {0.1f, 0.65f}, {0.3f, 0.1f}, {0.7f, 0.1f}, {0.9f, 0.65f}};

    std::array<Vec2, 2> bounds{};
    bool isInit = false;
    int curObj = 0;
};

}  // namespace slurpkin
