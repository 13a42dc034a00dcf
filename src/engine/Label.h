#pragma once

#include "engine/Devices.h"
#include "engine/Node.h"

namespace kiboo {

/// Text in a TrueType font, white unless it is given a colour.
class Label : public Node {
public:
    using Source = Text;

    explicit Label(Text text) : text(std::move(text)) { typeset(); }

    void setText(const std::string& words);
    const std::string& words() const { return text.words; }

private:
    void typeset();
    void draw(DrawList& list, const Transform& toView) const override { drawPicture(list, *picture, toView); }

    Text text;
    PicturePtr picture;
};

}  // namespace kiboo
