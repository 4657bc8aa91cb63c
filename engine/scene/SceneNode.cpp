/*
 * Keeps the tree of nodes, draws it and runs its actions. Children are held by Refs in z order,
 * while the link to the parent is a bare pointer that addChild sets and that removeChild or the
 * parent's destructor clears. Drawing and forEachNode share one walk: children of negative z, the
 * node itself, then the other children. The stage flag spreads from a node to all below it, and
 * advanceTree first gathers the tree's unfinished actions, then advances them.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/Canvas.h"

namespace engine {

SceneNode::~SceneNode() {
    // A child may outlive this node through another Ref, so its bare parent pointer must not be
    // left dangling.
    for (SceneNode* child : m_children) {
        child->m_parent = nullptr;
    }
}

Transform SceneNode::toParent() const {
    // With anchor 0.5, width 100 and scale 2, the corner goes 100 to the left of the position,
    // which puts the anchor point exactly on it.
    const Point scaledAnchor{m_anchor.x * m_size.width * m_scale.x, m_anchor.y * m_size.height * m_scale.y};
    return {m_scale, m_position - scaledAnchor};
}

SceneNode* SceneNode::childByTag(int tag) const {
    const auto found =
        std::ranges::find(m_children, tag, [](const SceneNode* child) { return child->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void SceneNode::addChild(SceneNode* child, int z, int tag) {
    if (!check(child && !child->m_parent, "a new child must exist and have no parent")) {
        return;
    }
    child->m_parent = this;
    child->m_z = z;
    child->m_tag = tag;
    // The place is after all children of the same or a lower z: a new 0 among -1, 0, 2 goes just
    // before the 2. This keeps the list sorted, as the binary searches here and in
    // firstChildInFront require.
    const auto place =
        std::ranges::partition_point(m_children, [z](const SceneNode* other) { return other->m_z <= z; });
    m_children.insert(place, child);
    child->setOnStage(m_isOnStage);
}

void SceneNode::removeChild(SceneNode* child, Cleanup cleanup) {
    if (!child || child->m_parent != this) {
        return;
    }
    // The erase may drop the last other reference, and the child is still used below.
    const Ref<SceneNode> kept = child;
    std::erase_if(m_children, [child](const SceneNode* other) { return other == child; });
    child->m_parent = nullptr;
    child->setOnStage(false);
    if (cleanup == Cleanup::Yes) {
        child->forEachNode([](SceneNode& node) {
            for (const auto& action : node.m_actions) {
                action->stop();
            }
        });
    }
}

void SceneNode::removeFromParent(Cleanup cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

std::vector<Ref<SceneNode>>::const_iterator SceneNode::firstChildInFront() const {
    // For children of z -2, -1, 0, 3 this points at the 0; with no negative z it is the beginning,
    // and with nothing else the end.
    return std::ranges::partition_point(m_children, [](const SceneNode* child) { return child->m_z < 0; });
}

void SceneNode::forEachNode(const std::function<void(SceneNode&)>& visitor) {
    const auto visit = [&](SceneNode* child) { child->forEachNode(visitor); };
    const auto inFront = firstChildInFront();
    std::for_each(m_children.cbegin(), inFront, visit);
    visitor(*this);
    std::for_each(inFront, m_children.cend(), visit);
}

void SceneNode::drawTree(Canvas& canvas) {
    if (!m_isVisible) {
        return;
    }
    const Transform outer = canvas.transform();
    canvas.setTransform(outer.after(toParent()));

    const auto drawChild = [&](SceneNode* child) { child->drawTree(canvas); };
    const auto inFront = firstChildInFront();
    std::for_each(m_children.cbegin(), inFront, drawChild);
    // Set only after the children behind have drawn, since they set their own colours on the same
    // canvas.
    canvas.setColor(toColorF(m_color, m_opacity));
    draw(canvas);
    std::for_each(inFront, m_children.cend(), drawChild);

    // Put back so that the next sibling starts from the parent's transform and not from this
    // node's.
    canvas.setTransform(outer);
}

void SceneNode::setOnStage(bool onStage) {
    // A node already in the wanted state ends the walk, so onLeftStage runs only on a real
    // departure, and for children before their parent.
    if (std::exchange(m_isOnStage, onStage) == onStage) {
        return;
    }
    // A copy, since a node that leaves may change the tree.
    for (SceneNode* child : std::vector(m_children)) {
        child->setOnStage(onStage);
    }
    if (!onStage) {
        onLeftStage();
    }
}

void SceneNode::runAction(Action action) {
    if (!action.empty()) {
        m_actions.push_back(std::make_shared<RunningAction>(std::move(action)));
    }
}

void SceneNode::schedule(const std::string& name, Seconds interval, std::function<void()> callback) {
    if (check(interval > 0, "a timer needs an interval")) {
        // The old timer of this name is stopped before the new one is added; the other way round,
        // the new one would be stopped too.
        unschedule(name);
        m_actions.push_back(
            std::make_shared<RunningAction>(Action{delay(interval), call(std::move(callback))}, name));
    }
}

void SceneNode::unschedule(const std::string& name) {
    // Nothing is erased here, so a callback may unschedule while actions are being advanced.
    // Finished entries stay until the next advanceTree sweeps them out, which is why isScheduled
    // also tests isOver.
    for (const auto& action : m_actions) {
        if (action->timerName() == name) {
            action->stop();
        }
    }
}

bool SceneNode::isScheduled(const std::string& name) const {
    return std::ranges::any_of(
        m_actions, [&](const auto& action) { return action->timerName() == name && !action->isOver(); });
}

void SceneNode::advanceTree(Seconds elapsed) {
    // Gathered first: what a callback starts waits for the next frame, and what it removes stays alive.
    std::vector<std::pair<Ref<SceneNode>, std::shared_ptr<RunningAction>>> due;
    forEachNode([&](SceneNode& node) {
        std::erase_if(node.m_actions, [](const auto& action) { return action->isOver(); });
        for (const auto& action : node.m_actions) {
            due.emplace_back(&node, action);
        }
    });
    for (const auto& [node, action] : due) {
        action->advance(*node, elapsed);
    }
}

}  // namespace engine
