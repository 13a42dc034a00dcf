/*
 * Draws one cached picture once for each stamp, centred on the stamp's place and unrotated, in its
 * tint and the node's opacity.
 */
#include "engine/StampBatch.h"

#include "engine/Services.h"

namespace kiboo {

StampBatch::StampBatch(const std::string& file) : picture(services().textures.picture(file)) {}

void StampBatch::draw(DrawList& list, const Transform& toView) const {
    for (const Stamp& stamp : stamps) {
        list.add(*picture, toView * Transform::placing(picture->size.centre(), stamp.at, stamp.scale, 0),
                 {stamp.color, paint().opacity});
    }
}

}  // namespace kiboo
