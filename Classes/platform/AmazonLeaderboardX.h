// Calls to the Java side's Amazon leaderboard. No screen posts to it at present.
#pragma once

namespace tessarine {

void sendScoreJNI(int score);
void sendScoresJNI(int leaderboard, int score);
void showLeaderboardJNI();

class AmazonLeaderboardX {
public:
    static void sendScore(int score) { sendScoreJNI(score); }
    static void sendScores(int leaderboard, int score) { sendScoresJNI(leaderboard, score); }
    static void showLeaderboard() { showLeaderboardJNI(); }
};

}  // namespace tessarine
