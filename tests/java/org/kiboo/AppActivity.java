package org.kiboo;

/** The host's side of the bridge, as an app would have it, keeping a log of what the game asked. */
public class AppActivity {
    public static final StringBuilder log = new StringBuilder();

    private static void note(String method) {
        Thread thread = Thread.currentThread();
        log.append(method).append(thread == HostCheck.mainThread ? " main" : " other").append('\n');
    }

    public static void IntertialCall() { note("IntertialCall"); }
    public static void BannerHide() { note("BannerHide"); }
    public static void BannerShow_Footer() { note("BannerShow_Footer"); }
    public static void RateGame() { note("RateGame"); }
    public static void ImagePermission() { note("ImagePermission"); }
    public static void ImageAddInJava() { note("ImageAddInJava"); }
}
