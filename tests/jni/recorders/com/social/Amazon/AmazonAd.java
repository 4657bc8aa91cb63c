package com.social.Amazon;

import tessarine.test.Recorder;

/** Records the calls to the banner ads. */
public final class AmazonAd {
    public static void showAd() {
        Recorder.record("AmazonAd.showAd");
    }

    public static void hideAd() {
        Recorder.record("AmazonAd.hideAd");
    }
}
