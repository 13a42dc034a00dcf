/*
 * A node that shows one picture, which the constructor sets and the setters replace.
 */
#pragma once

#include "engine/Node.h"

namespace kiboo {

class Sprite : public Node {
public:
    using Source = std::string;

    explicit Sprite(const std::string& file) { setPicture(file); }

    /// A new picture brings its own size.
    void setPicture(const std::string& file);
    // `next` must not be null: its size is read at once.
    void setPicture(PicturePtr next);
    const std::string& file() const { return picture->name; }

private:
    void draw(DrawList& list, const Transform& toView) const override { drawPicture(list, *picture, toView); }

    PicturePtr picture;
};

}  // namespace kiboo
