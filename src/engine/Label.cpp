/*
 * Renders the text into a new picture when the words change, and sizes the node to it.
 */
#include "engine/Label.h"

#include "engine/Services.h"

namespace kiboo {

void Label::setText(const std::string& words) {
    if (words == text.words) return;
    text.words = words;
    typeset();
}

void Label::typeset() {
    picture = services().graphics.renderText(text);
    setSize(picture->size);
}

}  // namespace kiboo
