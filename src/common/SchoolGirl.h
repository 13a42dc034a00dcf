#pragma once

#include "common/SceneTemplate.h"

namespace kiboo {

/// The girl with her school bag: on the title screen, in the bag scene and at the roadside.
class SchoolGirl {
public:
    /// Where her parts are, as design points.
    struct Stance {
        Vec2 body, hand, waveHand, dress, face, bagFront, bagRear;
        double scale = 1;  ///< times m
    };

    /// She stands still and blinks.
    SchoolGirl(SceneTemplate& scene, const Stance& stance);

    void stand(const Stance& stance);
    void setVisible(bool visible);
    void wave() const;

    Sprite* body;
    Sprite* body1;
    Sprite* hand;
    Sprite* waveHand;
    Sprite* dress;
    Sprite* face;
    Sprite* hairLeft;
    Sprite* hairRight;
    Sprite* eyes;
    Sprite* lips;
    Sprite* dressDummy;
    Sprite* wornBagFront;
    Sprite* wornBagRear;

private:
    const DesignSpace& space;
};

}  // namespace kiboo
