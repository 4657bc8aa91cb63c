package org.corvel.fbtutorial;

import tessarine.test.Recorder;

/** Records the calls to the friend picker. */
public final class FacebookPickFriendPlugin {
    public static void pickFriend(int index) {
        Recorder.record("FacebookPickFriendPlugin.pickFriend", index);
    }
}
