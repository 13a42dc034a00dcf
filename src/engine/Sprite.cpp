/*
 * Gives a sprite its picture, by file name through the shared cache or directly, and its size.
 */
#include "engine/Sprite.h"

#include "engine/Services.h"

namespace kiboo {

void Sprite::setPicture(const std::string& file) {
    setPicture(services().textures.picture(file));
}

void Sprite::setPicture(PicturePtr next) {
    picture = std::move(next);
    setSize(picture->size);
}

}  // namespace kiboo
