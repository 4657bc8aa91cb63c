// The player's settings and the game's one-time flags, in the file "Settings". The readers look at the
// working copy; the public members cache the values that are read often. Every setter saves at once.
#pragma once

#include "Classes/model/PlistStore.h"
#include "engine/core/NeverDestroyed.h"

namespace tessarine {

class GameSettingData final : public PlistStore {
public:
    static constexpr int kMaxVolume = 10;

    // Does not load the file.
    static GameSettingData* shareInstance();

    // Reads the file again and fills every cached member. On failure they keep their values.
    bool init();

    // Between the working copy and the cached sound settings; LoadParam takes the Challenge level too.
    void LoadParam();
    void SaveParam();

    bool mute() const;
    bool zellLabel() const;
    bool isShowGuideBridge() const;
    bool isShowGuideResize() const;
    bool isShowGuidePlay() const;
    bool isShowGuideHint() const;
    bool isShowUnlockChallenge() const;

    // Unlike the other flags, true while the tutorial is still to be shown.
    bool isShowTutorial() const;

    int volume() const;
    int currentlevel() const;
    int totalSolved() const;

    // Each returns whether the file was saved.
    bool updateMute(bool flag);
    bool updateZellLabel(bool flag);
    bool updateShowGuideBridge(bool flag);
    bool updateShowGuideResize(bool flag);
    bool updateShowGuideHint(bool flag);
    bool updateShowUnlockChallenge(bool flag);
    bool updateShowTutorial(bool flag);

    void updateVolume(int newVolume);
    void changeCurrentLevel(int level);
    void addSolved();

    bool m_bMute = false;
    bool m_bShowGuideBridge = false;
    bool m_bShowGuideResize = false;
    bool m_bShowGuidePlay = false;
    bool m_bShowGuideHint = false;
    bool m_bZellLabel = false;
    float m_fVolume = 0;
    int m_nChallengeLevel = 0;  // the level to open next, 1-based
    int m_nTotalSolved = 0;     // boards solved outside the Challenge, replays included

    static inline auto& settingMgr = engine::neverDestroyed<engine::Ref<GameSettingData>>();

private:
    bool readFlag(const char* key) const;
    bool saveFlag(const char* key, bool flag);
    bool announceAndSaveFlag(const char* key, bool flag);
};

}  // namespace tessarine
