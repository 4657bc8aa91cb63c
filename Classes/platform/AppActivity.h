// Calls to the app's activity on the Java side. Like every Java call, each does nothing where the method
// is missing.
#pragma once

namespace tessarine {

inline constexpr const char* AppJavaClassName = "com/vorlane/lumenfold/Tessarine";

void loadInterstitialAd();

// Shares "screenshot.png" from the writable directory.
void shareviafacebook();
void shareviatwitter();
void fblogin();

// Opens the store page.
void opendURL();

void logGA(const char* eventName);
void logLevel(const char* level);

void finishApp();

void gameServicesSignIn();
void showLeaderboards();
void updateTopScoreLeaderboard(int starTotal);

}  // namespace tessarine
