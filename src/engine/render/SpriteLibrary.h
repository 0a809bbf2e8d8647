#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SpriteAtlas.h"

namespace slurpkin {

/// Finds baked sprites and atlases by key. It holds on to none of them: a page is freed with its last handle. Finding
/// reads only the sheet's small index, so a sprite's measures are known at once and its pixels come later.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::string bakedFolder);
    ~SpriteLibrary();

    /// The library of the game's own pictures, unless a test provides another as a service.
    static SpriteLibrary& Get();

    /// These return an empty handle for an unknown key.
    Sprite Find(std::string_view key);
    SpriteAtlas FindAtlas(std::string_view key);

    /// These load nothing.
    bool Has(std::string_view key);
    bool HasAtlas(std::string_view key);

    /// When on, a page starts decoding on another thread as soon as it is found. When off, as it is without a window,
    /// it is decoded only if it is ever drawn.
    void SetPrefetch(bool on) { prefetch = on; }
    int LoadedPageCount() const;
    /// Of one sheet, by its key; none of a sheet that was never asked for.
    int LoadedPageCount(std::string_view sheet) const;

private:
    struct Sheet;
    struct Entry;

    Sheet* FindSheet(std::string_view key);
    std::pair<Sheet*, Entry*> FindEntry(std::string_view key);
    Sprite Load(Sheet& sheet, Entry& entry) const;

    std::string folder;
    bool prefetch = false;
    std::map<std::string, std::unique_ptr<Sheet>, std::less<>> sheets;
};

}  // namespace slurpkin
