/*
 * Holds the single pointer through which `services()` reaches the one living `Services`, from its
 * construction to its destruction.
 */
#include "engine/Services.h"

namespace kiboo {
namespace {

Services* current = nullptr;

}  // namespace

// The audio player gets the member `journal`, because the parameter has been moved from by then;
// an empty one is replaced by a function that does nothing.
Services::Services(Graphics& graphics, Speaker& speaker, Storage& storage, Background& background, uint32_t seed,
                   Journal journal)
    : graphics(graphics),
      storage(storage),
      background(background),
      journal(journal ? std::move(journal) : [](const std::string&, const std::string&) {}),
      textures(graphics, storage),
      audio(speaker, this->journal),
      settings(storage),
      random(seed) {
    current = this;
}

Services::~Services() {
    settings.flush();
    current = nullptr;
}

Services& services() {
    return *current;
}

}  // namespace kiboo
