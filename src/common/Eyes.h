#pragma once

#include "engine/Sprite.h"

namespace kiboo {

/// A face's eyes as two pictures: the open ones, which blink, and the shut ones that show in their place while
/// something passes over her face.
struct Eyes {
    Sprite* open = nullptr;
    Sprite* shut = nullptr;

    void close() const {
        shut->setVisible(true);
        open->setVisible(false);
    }
    void reopen() const {
        open->setVisible(true);
        shut->setVisible(false);
    }
};

}  // namespace kiboo
