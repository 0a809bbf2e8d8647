/*
 * Runs at the start and swaps the skin of its own object's skeleton when the skin's name contains
 * the family mark, in upper or lower case. Without an `IngameController`, whose `Awake` sets the
 * instance read here, nothing changes.
 */
#include "play/drink/GraphicUIAnim.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/kit/MyDebug.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "play/drink/IngameController.h"

namespace slurpkin {
namespace {

constexpr std::string_view kFamilyMark = "blorvex";
constexpr std::string_view kCatFamily = "cat/";
constexpr std::string_view kPinkFamily = "pink/";

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

SLURPKIN_COMPONENT(GraphicUIAnim);

void GraphicUIAnim::Describe(Schema<GraphicUIAnim>& /*schema*/) {}

void GraphicUIAnim::Start() {
    if (!IngameController::Instance || !IngameController::Instance->isIOS) return;
    Skeleton* skeleton = Object().Get<Skeleton>();
    if (skeleton == nullptr) return;
    std::string name = skeleton->GetSkin().name;
    if (Lower(name).find(kFamilyMark) == std::string::npos) return;
    // The family is replaced, not stacked: `cat/blorvex` becomes `blorvex` and then
    // `pink/blorvex`, whereas keeping `cat/` would ask for `pink/cat/blorvex`.
    if (const size_t cat = name.find(kCatFamily); cat != std::string::npos) name.erase(cat, kCatFamily.size());
    try {
        skeleton->SetSkin(std::string(kPinkFamily) + name);
    } catch (const std::exception& error) {
        // The picture keeps the skin it had.
        MyDebug::LogWarning(error.what());
    }
}

}  // namespace slurpkin
