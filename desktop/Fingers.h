// Reports fingers to the director. A pointer can cross several cells between two events, so a fast
// movement is reported in steps of a few points, as a touch screen would see it.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Geometry.h"

namespace desktop {

class Fingers {
public:
    // Locations are device pixels, y down. A finger that is not down is ignored by move and lift.
    void press(std::int64_t finger, engine::Point location);
    void move(std::int64_t finger, engine::Point location);
    void lift(std::int64_t finger, engine::Point location);

private:
    struct Contact {
        int touchId;
        engine::Point location;
    };

    std::map<std::int64_t, Contact> m_contacts;
    int m_nextTouchId = 0;
};

}  // namespace desktop
