/*
 * Pulses the title from its first frame until a 2.5 s timer opens the main menu.
 */
#include "app/LoadingScreen.h"

#include "common/Motions.h"

namespace kiboo {

void LoadingScreen::setUp() {
    addBackground("Loddig_bg.png");
    add("Title.png", {.at = raw(568, 320), .scale = m, .z = 2})->run(pulse(0.9 * m, m, 0.5));
    schedule(2.5, CallMainMenu);
    InterfaceJNI::BannerHide();
}

}  // namespace kiboo
