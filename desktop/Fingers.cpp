/*
 * Gives each pressed finger a touch id and keeps its last location, from which move works out the
 * steps to report until lift forgets the finger.
 */
#include "desktop/Fingers.h"

#include "engine/scene/Director.h"

namespace desktop {

using engine::Director;
using engine::Point;
using engine::TouchPhase;

void Fingers::press(std::int64_t finger, Point location) {
    // A finger already down keeps its touch id; only its location is renewed.
    const auto [contact, isNew] = m_contacts.try_emplace(finger, Contact{m_nextTouchId++, location});
    contact->second.location = location;
    Director::instance().handleTouch(TouchPhase::Began, contact->second.touchId, location);
}

void Fingers::move(std::int64_t finger, Point location) {
    constexpr float kLongestStep = 4;
    const auto contact = m_contacts.find(finger);
    if (contact == m_contacts.end()) {
        return;
    }
    const Point from = std::exchange(contact->second.location, location);
    // A movement of 10 gives ceil(10 / 4) = 3 steps, the last exactly on the new location. No
    // movement gives no steps, and so no division by zero.
    const auto steps = static_cast<int>(std::ceil((location - from).length() / kLongestStep));
    for (int step = 1; step <= steps; ++step) {
        const float fraction = static_cast<float>(step) / static_cast<float>(steps);
        Director::instance().handleTouch(TouchPhase::Moved, contact->second.touchId,
                                         from + (location - from) * fraction);
    }
}

void Fingers::lift(std::int64_t finger, Point location) {
    // Reports the last stretch before the touch ends.
    move(finger, location);
    if (const auto contact = m_contacts.extract(finger)) {
        Director::instance().handleTouch(TouchPhase::Ended, contact.mapped().touchId, location);
    }
}

}  // namespace desktop
