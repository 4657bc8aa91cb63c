package com.vorlane.lumenfold;

import tessarine.test.Recorder;

/** Records the calls to the app's activity. */
public final class Tessarine {
    public static void loadInterstitialAd() {
        Recorder.record("Tessarine.loadInterstitialAd");
    }

    public static void ShareViaFacebook() {
        Recorder.record("Tessarine.ShareViaFacebook");
    }

    public static void ShareViaTwitter() {
        Recorder.record("Tessarine.ShareViaTwitter");
    }

    public static void FbLogin() {
        Recorder.record("Tessarine.FbLogin");
    }

    public static void openMoreAppUrl() {
        Recorder.record("Tessarine.openMoreAppUrl");
    }

    public static void finishApp() {
        Recorder.record("Tessarine.finishApp");
    }

    public static void gameServicesSignIn() {
        Recorder.record("Tessarine.gameServicesSignIn");
    }

    public static void showLeaderboards() {
        Recorder.record("Tessarine.showLeaderboards");
    }

    public static void logGA(String event) {
        Recorder.record("Tessarine.logGA", event);
    }

    public static void logLevel(String level) {
        Recorder.record("Tessarine.logLevel", level);
    }

    public static void updateTopScoreLeaderboard(int stars) {
        Recorder.record("Tessarine.updateTopScoreLeaderboard", stars);
    }
}
