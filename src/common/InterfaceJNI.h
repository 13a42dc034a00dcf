#pragma once

namespace kiboo {

/// What the game asks of its host. A call returns nothing, and play goes on whether or not the host answers it; one
/// made in a scene's set-up reaches the host once that scene is shown.
struct InterfaceJNI {
    static void IntertialCall();
    static void BannerHide();
    static void BannerShow_Footer();
    static void RateGame();
    static void ImagePermission();
    /// "screeshot.png" is in the data folder, for the host to take.
    static void Saveimage();
};

}  // namespace kiboo
