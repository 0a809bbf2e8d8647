/*
 * Turns a held pointer into strokes on a mask texture. The pointer's screen position is tested
 * against the collider, converted to a fraction of the mask's bounds and passed to m_customText,
 * which changes the pixels. SetUp has to come before any stroke, since it creates that texture and
 * fits the collider to the mask.
 */
#include "play/scratch/DrawMask.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "play/scratch/TextureCustom.h"

namespace slurpkin {

SLURPKIN_COMPONENT(DrawMask);

void DrawMask::Describe(Schema<DrawMask>& schema) {
    schema.Required("TARGET", &DrawMask::TARGET);
    schema.Required("m_customText", &DrawMask::m_customText);
}

void DrawMask::Start() {
    cam = &Camera::Main();
    mask = Object().Get<SpriteMask>();
    box = Object().Get<Collider>();
    SetUp();
}

void DrawMask::SetUp() {
    pivot = {0.5f, 0.5f};
    m_customText->SetUpTexture(*TARGET);
    UpdateSprite();
    Object().SetPosition(TARGET->Object().Position());
    m_customText->SetOriginalPos(cam->WorldToScreenPoint(Object().Position()));
    // The bounds are read once the sprite is in place, and dividing by the world scale makes them
    // local: bounds 4 wide at scale 2 give a box 2 wide.
    if (box) box->size = mask->Bounds().Size() / Object().WorldScale();
}

Sprite DrawMask::CreatSprite() const {
    return Sprite::FromTexture(m_customText->GetTextTure(), pivot);
}

void DrawMask::Update() {
    if (Input::PointerHeld()) {
        isClicked = true;
    } else if (isClicked) {
        // Dropping the flag here makes the release clear the stroke once and not in each idle
        // frame.
        isClicked = false;
        Clear();
    }
    if (!isClicked || !PointerOverMask()) return;
    const Vec2 position = Input::PointerPosition();
    // A pointer at rest costs no texture write.
    if (position == oldmouse) return;
    oldmouse = position;
    SetSprite(position);
}

bool DrawMask::PointerOverMask() const {
    const Vec2 world = cam->ScreenToWorldPoint(Input::PointerPosition());
    return box && Physics::OverlapPoint(world) == box.Get();
}

void DrawMask::SetSprite(Vec2 mousepos) {
    UpdateTexture(mousepos);
    UpdateSprite();
    Object().name = "update";
}

void DrawMask::UpdateSprite() {
    // The texture changes in place and the renderer follows its pixels, so a sprite over it is built only once the
    // texture itself has been replaced, at set-up.
    if (!mask->sprite || mask->sprite.GetTexture() != m_customText->GetTextTure()) mask->sprite = CreatSprite();
}

void DrawMask::UpdateTexture(Vec2 mousepos) {
    const Vec2 world = cam->ScreenToWorldPoint(mousepos);
    const Vec2 size = mask->Bounds().Size();
    const Vec2 centre = Object().Position();
    // With a mask 4 wide centred at x = 10, a pointer at world x = 11 gives 0.5 + 1 / 4 = 0.75.
    m_customText->UpdateTexture(0.5f + (world.x - centre.x) / size.x, 0.5f + (world.y - centre.y) / size.y);
}

void DrawMask::Clear() {
    m_customText->Clear();
    UpdateSprite();
    Object().name = "Original";
    oldmouse = Vec2{0};
}

}  // namespace slurpkin
