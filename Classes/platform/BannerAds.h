// Calls to the Java side's banner-ad bridge. No screen shows a banner at present.
#pragma once

namespace tessarine {

void showAdmobJNI();
void hideAdmobJNI();
void setAdmobVisibleJNI(int visibility);
void setVisibleAdmobJNI(bool visible);
void setAdmobVisibilityJNI(const char* visibility);

}  // namespace tessarine
