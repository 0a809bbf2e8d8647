/*
 * Turns the keys in data files into sprites, atlases or references to them. Each Decode first
 * checks the key against the sheet's index; a reference then keeps only the key, until LoadSprite
 * or LoadAtlas looks it up and returns a task that waits for the pixels.
 */
#include "engine/render/SpriteRef.h"

#include "engine/assets/DataNode.h"
#include "engine/async/Wait.h"
#include "engine/render/SpriteLibrary.h"
#include "platform/Log.h"

namespace slurpkin {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame: the handle keeps its
// pages loaded during the wait, and the lambda can refer to it.
template <class Handle>
Task<Handle> WhenReady(Handle handle, std::string key) {
    if (!handle) Log::Error("there is no sprite or atlas '{}'", key);
    co_await WaitUntil([&handle] { return handle.IsReady(); });
    co_return handle;
}

const std::string& SpriteKey(const DataNode& node) {
    if (!SpriteLibrary::Get().Has(node.AsText())) node.Fail(fmt::format("there is no sprite '{}'", node.text));
    return node.text;
}

const std::string& AtlasKey(const DataNode& node) {
    if (!SpriteLibrary::Get().HasAtlas(node.AsText())) node.Fail(fmt::format("there is no sheet '{}'", node.text));
    return node.text;
}

}  // namespace

void Decode(const DataNode& node, Sprite& sprite, const DecodeContext& /*context*/) {
    sprite = SpriteLibrary::Get().Find(SpriteKey(node));
}

void Decode(const DataNode& node, SpriteAtlas& atlas, const DecodeContext& /*context*/) {
    atlas = SpriteLibrary::Get().FindAtlas(AtlasKey(node));
}

void Decode(const DataNode& node, SpriteRef& reference, const DecodeContext& /*context*/) {
    reference.key = SpriteKey(node);
}

void Decode(const DataNode& node, AtlasRef& reference, const DecodeContext& /*context*/) {
    reference.key = AtlasKey(node);
}

// The lookup runs in the call itself, before the task does, so a prefetch can already be under way
// when the task starts to wait.
Task<Sprite> LoadSprite(SpriteRef reference) {
    return WhenReady(SpriteLibrary::Get().Find(reference.key), reference.key);
}

Task<SpriteAtlas> LoadAtlas(AtlasRef reference) {
    return WhenReady(SpriteLibrary::Get().FindAtlas(reference.key), reference.key);
}

}  // namespace slurpkin
