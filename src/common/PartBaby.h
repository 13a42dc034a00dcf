#pragma once

#include "common/Eyes.h"
#include "common/SceneTemplate.h"

namespace kiboo {

/// The girl put together from parts, so that she can change her hair, her clothes, her shoes, her eyes, her mouth and
/// her arms one at a time: in the dressing room and in the playground.
class PartBaby {
public:
    /// Where her parts stand, as design points of the scene's `GetPositionMinCompress`.
    struct Stance {
        Vec2 body;               ///< her body, her clothes and her arms held down
        Vec2 head;               ///< her face and her hair
        Vec2 leftArm, rightArm;  ///< her raised arms, at their shoulders
        double scale = 1;        ///< times m
    };

    /// She stands in her towel with her hair loose, and blinks.
    PartBaby(SceneTemplate& scene, const Stance& stance);

    /// Puts her parts where the stance says, at its scale.
    void stand(const Stance& stance);

    /// Two pigtails in place of her loose hair.
    void styleHair();
    void putOnDress();
    void putOnShoes();

    /// Her head and hair rock gently.
    void sway();
    /// Her head and hair stop and stand straight.
    void stopSway();
    void swingPigtails();
    /// She speaks for 2.2 s.
    void talk();
    /// Both arms up, waving out to `angle` in `out` and back across in `back`.
    void cheer(Degrees angle, Seconds out, Seconds back);
    /// Her arms down again.
    void rest();

    Sprite* shoeLayer;  ///< her legs, bare or with shoes
    Sprite* bodyLayer;
    Sprite* armsLayer;  ///< both arms down
    Sprite* waveLeftArm;
    Sprite* waveRightArm;
    Sprite* clothesLayer;  ///< the towel, or her dress
    Sprite* face;
    Sprite* hairBack;   ///< her loose hair behind her
    Sprite* hairFront;  ///< her fringe, loose or combed
    Sprite* pigtailLeft;
    Sprite* pigtailRight;
    Eyes eyes;
    Sprite* lips;

private:
    const DesignSpace& space;
};

}  // namespace kiboo
