// Calls to the Java side's Amazon banner ads. No screen shows a banner at present.
#pragma once

namespace tessarine {

void AmazonAd_showAdJNI();
void AmazonAd_hideAdJNI();

class AmazonAd {
public:
    static void showBannerAd() { AmazonAd_showAdJNI(); }
    static void hideBannerAd() { AmazonAd_hideAdJNI(); }
};

}  // namespace tessarine
