// The result dialog of the packs and of the time trial: a title, a message, and next and replay.
#pragma once

#include "Classes/ResultDialog.h"

namespace tessarine {

class AlertLayerFree final : public ResultDialog {
public:
    static AlertLayerFree* create() { return engine::create<AlertLayerFree>(); }

    bool init() override;
    void updateLabel() override;

private:
    // After a time trial, next starts another run and replay leaves for the menu.
    void onNext() override;
    void onReplay() override;

    std::string m_sMessage;
    engine::Label* m_pMessageLabel = nullptr;
};

}  // namespace tessarine
