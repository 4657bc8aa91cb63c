// The layer of a menu screen. The back key does what the screen's back button does.
#pragma once

#include "Classes/Navigation.h"
#include "Classes/Widgets.h"

namespace tessarine {

class MenuScreen : public engine::Layer {
public:
    bool init() override;
    void onBackKey() override { goBack(); }

protected:
    // A new scene of the backdrop and, over it, the layer.
    static engine::Scene* sceneAround(engine::Layer* layer, int backdropZ = 0);

    virtual void goBack() = 0;

    // The back button and the heading of the screens in the main navigation.
    void addBackButton();
    void addHeading(const std::string& picture, int z = 0);

    // Both at once for the side screens, whose pictures stretch with the window.
    void addStretchedHeader(const std::string& headingPicture);
};

}  // namespace tessarine
