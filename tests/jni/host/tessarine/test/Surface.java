package tessarine.test;

/** A real GL surface of 640x960, off screen, that behaves as a phone's GL view does. In Surface.cpp. */
final class Surface {
    /** Both make the new surface current, and say whether that worked. */
    static native boolean createWithNewContext();

    static native boolean createOnSameContext();

    /** Returns the pixels that go to the screen, and leaves an empty buffer to draw on. */
    static native int[] swap();
}
