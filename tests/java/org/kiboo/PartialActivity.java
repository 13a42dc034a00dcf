package org.kiboo;

/** A host that lacks most methods, has one of the wrong shape, and one that throws. */
public class PartialActivity {
    public static void IntertialCall() { AppActivity.log.append("IntertialCall partial\n"); }
    public static int BannerHide() { AppActivity.log.append("BannerHide wrong\n"); return 0; }
    public static void RateGame() { throw new IllegalStateException("no store here"); }
}
