package org.kiboo;

/**
 * Loads the game's library as an app would, and makes each host call: on this thread, on a thread that the Java VM
 * has never seen, against a class without the methods, and against no class at all. Prints the log and "done".
 */
public class HostCheck {
    static Thread mainThread;

    static native void useClass(String classPath);
    static native boolean call(String operation, boolean onNewThread);

    private static final String[] operations = {
        "IntertialCall", "BannerHide", "BannerShow_Footer", "RateGame", "ImagePermission", "Saveimage"};

    public static void main(String[] arguments) {
        mainThread = Thread.currentThread();
        System.load(arguments[0]);
        System.load(arguments[1]);
        for (String operation : operations) call(operation, false);
        for (String operation : operations) call(operation, true);
        useClass("org/kiboo/PartialActivity");
        for (String operation : operations) call(operation, false);
        useClass("org/kiboo/NoSuchActivity");
        for (String operation : operations) call(operation, true);
        System.out.print(AppActivity.log);
        System.out.println("threads " + Thread.activeCount());
        System.out.println("done");
    }
}
