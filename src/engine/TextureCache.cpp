/*
 * Shares loaded pictures by file name. The strong pointer in an entry keeps a picture between
 * uses; the weak one finds it again after `empty`, as long as someone else still holds it.
 */
#include "engine/TextureCache.h"

#include <stdexcept>

#include "engine/Problems.h"

namespace kiboo {

PicturePtr TextureCache::picture(const std::string& file) {
    Entry& entry = entries[file];
    entry.kept = entry.living.lock();
    if (!entry.kept) {
        entry.living = entry.kept = graphics.loadPicture(file);
        if (aheadDepth == 0 && std::ranges::find(late, file) == late.end()) late.push_back(file);
    }
    return entry.kept;
}

const ParticleFile& TextureCache::particles(const std::string& file) {
    // A missing or bad file leaves the default entry in place, so it is not read again.
    const auto [entry, isNew] = particleFiles.try_emplace(file);
    if (!isNew) return entry->second;
    try {
        if (const auto xml = storage.readAsset(file)) entry->second = ParticleFile::parse(*xml);
    } catch (const std::runtime_error& fault) {
        reportBadAsset(file, fault.what());
    }
    return entry->second;
}

void TextureCache::empty() {
    for (auto& [file, entry] : entries) entry.kept.reset();
    std::erase_if(entries, [](const auto& named) { return named.second.living.expired(); });
}

void TextureCache::keepWithinBudget() {
    constexpr size_t budget = 16 << 20;  // bytes
    size_t unused = 0;
    for (const auto& [file, entry] : entries) {
        // A count of 1 means that only the cache holds it; an entry already let go counts 0.
        if (entry.kept.use_count() == 1) unused += entry.kept->bytes;
    }
    if (unused > budget) empty();
}

}  // namespace kiboo
