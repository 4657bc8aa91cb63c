// A node of the scene tree: a place, a size, children in drawing order, and the actions and timers that
// run while the node is on stage, that is, part of the running scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/scene/Action.h"

namespace engine {

class Canvas;

inline constexpr int kNoTag = -1;

// Whether a removed node's actions and timers end, or wait for its return to the stage.
enum class Cleanup { No, Yes };

class SceneNode : public Object {
public:
    ~SceneNode() override;

    // The second step of engine::create.
    virtual bool init() { return true; }

    // In the parent's space; y points up.
    Point position() const { return m_position; }
    void setPosition(Point position) { m_position = position; }

    Point scale() const { return m_scale; }
    void setScale(Point scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }

    // The point that stands at the position and stays put under scaling, as a share of the size.
    void setAnchor(Point anchor) { m_anchor = anchor; }

    Size size() const { return m_size; }
    Rect boundingBox() const { return toParent().apply(Rect{{}, m_size}); }
    Rect boxInWindow() const { return toWindow().apply(Rect{{}, m_size}); }

    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible) { m_isVisible = visible; }

    // Visible, and under no hidden ancestor.
    bool isShown() const { return m_isVisible && (!m_parent || m_parent->isShown()); }

    // Colour and opacity (0 to 255) are the node's own; children do not inherit them.
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    int opacity() const { return m_opacity; }
    virtual void setOpacity(int opacity) { m_opacity = opacity; }

    int tag() const { return m_tag; }
    SceneNode* parent() const { return m_parent; }

    // By z order, then by order of arrival. Those of negative z are drawn before the node itself.
    const std::vector<Ref<SceneNode>>& children() const { return m_children; }
    SceneNode* childByTag(int tag) const;

    void addChild(SceneNode* child, int z = 0, int tag = kNoTag);

    // Does nothing for null or for a node that is not a child.
    void removeChild(SceneNode* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    // Calls `visitor` on this node and all below it, hidden ones too, in drawing order. The visitor must
    // not change the tree.
    void forEachNode(const std::function<void(SceneNode&)>& visitor);

    // A callback may remove its own node and start or stop any action or timer.
    void runAction(Action action);

    // Calls `callback` every `interval`. Scheduling a name again starts that timer afresh.
    void schedule(const std::string& name, Seconds interval, std::function<void()> callback);
    void unschedule(const std::string& name);
    bool isScheduled(const std::string& name) const;

    bool isOnStage() const { return m_isOnStage; }

    // For the director, on the root of a scene.
    void setOnStage(bool onStage);
    void advanceTree(Seconds elapsed);
    void drawTree(Canvas& canvas);

protected:
    void setSize(Size size) { m_size = size; }

    virtual Transform toParent() const;
    virtual void draw(Canvas& /*canvas*/) {}
    virtual void onLeftStage() {}

private:
    Transform toWindow() const { return m_parent ? m_parent->toWindow().after(toParent()) : toParent(); }
    std::vector<Ref<SceneNode>>::const_iterator firstChildInFront() const;

    Point m_position;
    Point m_scale{1, 1};
    Point m_anchor;
    Size m_size;
    Color m_color = kWhite;
    int m_opacity = 255;
    int m_z = 0;
    int m_tag = kNoTag;
    bool m_isVisible = true;
    bool m_isOnStage = false;
    SceneNode* m_parent = nullptr;
    std::vector<Ref<SceneNode>> m_children;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
};

}  // namespace engine
