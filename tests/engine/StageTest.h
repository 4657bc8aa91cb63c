// The fixture of the engine's tests: an empty scene running on a device of 400 x 300.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "tests/harness/Device.h"

namespace engine {

using namespace testing;

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

class StageTest : public Test {
protected:
    explicit StageTest(harness::Screen screen = harness::Screen::None) : device({400, 300}, screen) {}

    template <class T>
    T* add(T* node, Point position = {}, int z = 0) {
        node->setPosition(position);
        scene.addChild(node, z);
        return node;
    }

    // Any picture of 100 x 100 would do.
    static MenuItem* button(MenuItem::Callback onTap = [] {}) {
        return MenuItem::create({"Images/GameScreen/square_cell.png"}, std::move(onTap));
    }

    // A callback that notes its name in `events`.
    std::function<void()> note(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }

    std::vector<std::string> events;
    harness::Device device;
    Scene& scene = device.runEmptyScene();
};

}  // namespace engine
