package org.corvel.fbtutorial;

import tessarine.test.Recorder;

/** Records the calls to the status-post plug-in. */
public final class FacebookPostPlugin {
    public static void postStatus(int index, String a, String b, String c, String d, String e) {
        Recorder.record("FacebookPostPlugin.postStatus", index, a, b, c, d, e);
    }
}
