// For every static that has a destructor. Another thread of a host may call exit while the game's thread is
// in mid-frame, so nothing that it uses may be destroyed then.
//
//     static auto& cache = neverDestroyed<Cache>();
#pragma once

#include <utility>

namespace engine {

template <class T, class... Args>
T& neverDestroyed(Args&&... args) {
    return *new T(std::forward<Args>(args)...);
}

}  // namespace engine
