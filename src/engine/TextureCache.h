#pragma once

#include <map>

#include "engine/Devices.h"
#include "engine/ParticleFile.h"

namespace kiboo {

/// Pictures by file name, each loaded once. Letting go of them never takes one from a living sprite.
class TextureCache {
public:
    /// While one lives, pictures are being fetched ahead of need, and none counts as late.
    class Ahead {
    public:
        explicit Ahead(TextureCache& cache) : cache(cache) { ++cache.aheadDepth; }
        ~Ahead() { --cache.aheadDepth; }
        Ahead(const Ahead&) = delete;
        Ahead& operator=(const Ahead&) = delete;

    private:
        TextureCache& cache;
    };

    TextureCache(Graphics& graphics, Storage& storage) : graphics(graphics), storage(storage) {}

    PicturePtr picture(const std::string& file);
    /// A bad file gives one that has no picture and emits nothing.
    const ParticleFile& particles(const std::string& file);

    void empty();
    /// Empties it when it keeps too much that nobody uses, as it would after a long chain of fades.
    void keepWithinBudget();

    /// Files first asked for in the middle of play, so that a frame may have waited for them. Tests allow none.
    const std::vector<std::string>& latePictures() const { return late; }

private:
    struct Entry {
        std::weak_ptr<Picture> living;
        PicturePtr kept;
    };

    Graphics& graphics;
    Storage& storage;
    std::map<std::string, Entry> entries;
    std::map<std::string, ParticleFile> particleFiles;
    std::vector<std::string> late;
    int aheadDepth = 0;
};

}  // namespace kiboo
