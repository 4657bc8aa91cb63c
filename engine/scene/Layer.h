// A window-sized node that can take touches and the back key. It is placed by its corner but scales about
// its centre.
#pragma once

#include "engine/scene/SceneNode.h"

namespace engine {

struct Touch {
    int id = 0;      // tells fingers apart
    Point location;  // window points
};

// How a layer takes part in touch dispatch.
struct TouchRegistration {
    // Targeted layers are asked first, by ascending priority, and keep only the touches that they claim.
    // Multi-touch layers then get every touch that none of those swallowed.
    bool isTargeted = false;
    int priority = 0;
    bool swallows = false;
};

class Layer : public SceneNode {
public:
    bool init() override;

    // Switching touch off cancels the layer's touches in progress.
    bool isTouchEnabled() const { return m_isTouchEnabled; }
    void setTouchEnabled(bool enabled);

    bool isBackKeyEnabled() const { return m_isBackKeyEnabled; }
    void setBackKeyEnabled(bool enabled) { m_isBackKeyEnabled = enabled; }

    virtual TouchRegistration touchRegistration() const { return {}; }

    // True claims the touch: its moves follow, then exactly one end or cancel.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    virtual void onBackKey() {}

protected:
    Transform toParent() const override;
    void onLeftStage() override;

private:
    bool m_isTouchEnabled = false;
    bool m_isBackKeyEnabled = false;
};

// The layers under `root` that have the switch on, in drawing order. They are held, since the handlers that
// the caller goes on to run may remove them.
std::vector<Ref<Layer>> layersWith(bool (Layer::*isSwitchedOn)() const, SceneNode& root);

}  // namespace engine
