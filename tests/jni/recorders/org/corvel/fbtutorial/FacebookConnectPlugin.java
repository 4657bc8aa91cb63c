package org.corvel.fbtutorial;

import tessarine.test.Recorder;

/** Records the calls to the connect plug-in. */
public final class FacebookConnectPlugin {
    public static native void nativeCallback(int index, String params);

    public static native void nativeCallbackFree(int index, String params);

    public static String getStatus(int index) {
        Recorder.record("FacebookConnectPlugin.getStatus", index);
        return Recorder.status.get();
    }

    public static void login(int index, String scope) {
        Recorder.record("FacebookConnectPlugin.login", index, scope);
    }

    public static void logout(int index) {
        Recorder.record("FacebookConnectPlugin.logout", index);
    }
}
