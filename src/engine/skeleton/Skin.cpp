/*
 * Merges skins and answers lookups on the result: Add lays one skin's maps over another's,
 * FindAttachment then sees the combined look, and CollectSprites gathers the sprite keys in it.
 */
#include "engine/skeleton/Skin.h"

namespace slurpkin {

void Skin::Add(const Skin* other) {
    if (!other) return;
    for (const auto& [slot, named] : other->attachments) {
        for (const auto& [attachmentName, attachment] : named) attachments[slot][attachmentName] = attachment;
    }
    for (const auto& [slot, tint] : other->tints) tints[slot] = tint;
    // A fit is replaced whole, not field by field: one that sets only scale drops an earlier turn
    // of that bone.
    for (const auto& [bone, fit] : other->fits) fits[bone] = fit;
}

const Attachment* Skin::FindAttachment(int slot, std::string_view attachmentName) const {
    const auto named = attachments.find(slot);
    if (named == attachments.end()) return nullptr;
    const auto found = named->second.find(attachmentName);
    return found == named->second.end() ? nullptr : &found->second;
}

void Skin::CollectSprites(std::set<std::string>& keys) const {
    for (const auto& [slot, named] : attachments) {
        for (const auto& [attachmentName, attachment] : named) keys.insert(attachment.sprite);
    }
}

}  // namespace slurpkin
