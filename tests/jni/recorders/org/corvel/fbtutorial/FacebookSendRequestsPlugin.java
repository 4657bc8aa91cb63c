package org.corvel.fbtutorial;

import tessarine.test.Recorder;

/** Records the calls to the invite plug-in. */
public final class FacebookSendRequestsPlugin {
    public static native void nativeCallback(int index);

    public static native void nativeCallbackFree(int index);

    public static void sendRequests(int index) {
        Recorder.record("FacebookSendRequestsPlugin.sendRequests", index);
    }
}
