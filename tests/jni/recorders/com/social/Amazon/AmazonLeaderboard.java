package com.social.Amazon;

import tessarine.test.Recorder;

/** Records the calls to the leaderboard. */
public final class AmazonLeaderboard {
    public static void sendScore(long score) {
        Recorder.record("AmazonLeaderboard.sendScore", score);
    }

    public static void sendScores(int leaderboard, long score) {
        Recorder.record("AmazonLeaderboard.sendScores", leaderboard, score);
    }

    public static void showLeaderboard() {
        Recorder.record("AmazonLeaderboard.showLeaderboard");
    }
}
