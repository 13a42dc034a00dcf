#pragma once

namespace kiboo {

/// What the game asks of its host. Each call returns whether or not the host answers it.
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
