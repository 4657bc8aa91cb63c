package com.pellmoor.tessarine.vantry;

import tessarine.test.Recorder;

/** Records the calls to the banner-ad bridge. */
public final class Vantry {
    public static void showAdmobJNI() {
        Recorder.record("Vantry.showAdmobJNI");
    }

    public static void hideAdmobJNI() {
        Recorder.record("Vantry.hideAdmobJNI");
    }

    public static void setAdmobVisibleJNI(int visibility) {
        Recorder.record("Vantry.setAdmobVisibleJNI", visibility);
    }

    public static void setVisibleAdmobJNI(boolean visible) {
        Recorder.record("Vantry.setVisibleAdmobJNI", visible);
    }

    public static void setAdmobVisibilityJNI(String visibility) {
        Recorder.record("Vantry.setAdmobVisibilityJNI", visibility);
    }
}
