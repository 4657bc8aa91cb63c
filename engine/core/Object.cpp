#include "engine/core/Object.h"

#include <vector>

#include "engine/core/NeverDestroyed.h"

namespace engine {
namespace {

std::vector<Ref<Object>>& pooledObjects() {
    static auto& objects = neverDestroyed<std::vector<Ref<Object>>>();
    return objects;
}

}  // namespace

void Object::release() const {
    if (--m_references == 0) {
        delete this;
    }
}

void autoreleasePool::add(Ref<Object> object) {
    pooledObjects().push_back(std::move(object));
}

void autoreleasePool::drain() {
    // Emptied first, since a destructor may add to the pool.
    std::exchange(pooledObjects(), {}).clear();
}

}  // namespace engine
