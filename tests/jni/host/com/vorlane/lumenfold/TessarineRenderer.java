package com.vorlane.lumenfold;

/** The native methods through which a Java host runs the game. */
public final class TessarineRenderer {
    public static native void nativeSetFolders(String assetRoot, String writableFolder);

    public static native void nativeInit(int width, int height);

    public static native boolean nativeFrame(double nowSeconds);

    public static native boolean nativeHasEnded();

    public static native void nativeTouch(int phase, int finger, float x, float y);

    public static native void nativeBackKey();

    public static native void nativePause();

    public static native void nativeResume();
}
