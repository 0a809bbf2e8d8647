/*
 * Keeps a stack of open panels and dismisses the top one on Back. Each public call that touches
 * the stack first drops destroyed panels, so that its last entry is a live one.
 */
#include "core/panels/BackButtonController.h"

#include <algorithm>

#include "core/kit/MyDebug.h"
#include "core/panels/IBack.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

constexpr float kRearmSeconds = 1;

}  // namespace

SLURPKIN_COMPONENT(BackButtonController);

void BackButtonController::Describe(Schema<BackButtonController>& schema) {
    schema.Action("Back", &BackButtonController::Back);
}

void BackButtonController::Register(IBack& panel, bool setBackManually) {
    DropDestroyed();
    const Ref entry(&dynamic_cast<Component&>(panel));
    // A panel that is already listed keeps its place and does not start the pause again.
    if (std::ranges::find(stack, entry) != stack.end()) return;

    MyDebug::Log("REG: " + entry->Object().name);
    stack.push_back(entry);
    canBack = false;
    if (!setBackManually) Invoke(kRearmSeconds, [this] { SetBack(); });
}

void BackButtonController::UnRegister(IBack& panel) {
    DropDestroyed();
    if (!stack.empty() && stack.back().Get() == dynamic_cast<Component*>(&panel)) stack.pop_back();
}

void BackButtonController::Back() {
    DropDestroyed();
    if (!canBack || stack.empty()) return;
    auto& top = dynamic_cast<IBack&>(*stack.back());
    // Popped before the call, so that OnBack may register or unregister panels itself.
    stack.pop_back();
    top.OnBack();
}

void BackButtonController::DropDestroyed() {
    // An object marked for destruction still exists for a while, so an empty Ref alone would not
    // catch it.
    std::erase_if(stack, [](const Ref<Component>& entry) { return !entry || entry->Object().IsBeingDestroyed(); });
}

}  // namespace slurpkin
