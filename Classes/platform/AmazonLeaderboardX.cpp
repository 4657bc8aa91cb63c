/*
 * Hands scores and the request to show the board to static Java methods.
 */
#include "Classes/platform/AmazonLeaderboardX.h"

#include "engine/java/Java.h"

namespace tessarine {

using engine::java::callStatic;

constexpr const char* AmazonLeaderboardJavaClassName = "com/social/Amazon/AmazonLeaderboard";

void sendScoreJNI(int score) {
    // J stands for a Java long, so the int is widened to 64 bits to match the signature.
    callStatic({AmazonLeaderboardJavaClassName, "sendScore", "(J)V"}, {std::int64_t{score}});
}

void sendScoresJNI(int leaderboard, int score) {
    callStatic({AmazonLeaderboardJavaClassName, "sendScores", "(IJ)V"}, {leaderboard, std::int64_t{score}});
}

void showLeaderboardJNI() {
    callStatic({AmazonLeaderboardJavaClassName, "showLeaderboard", "()V"});
}

}  // namespace tessarine
