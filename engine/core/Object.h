// Reference counting: the base class of every shared engine object, the smart reference that does the
// counting, and the pool that keeps a new object alive until the end of the frame.
#pragma once

#include <concepts>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class T>
    friend class Ref;

    void retain() const { ++m_references; }
    void release() const;

    mutable int m_references = 0;
};

// Owns one reference. Converts to and from a plain pointer, which only borrows.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object) {
        if (m_object) {
            m_object->retain();
        }
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    ~Ref() {
        if (m_object) {
            m_object->release();
        }
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

namespace autoreleasePool {

void add(Ref<Object> object);

// The director calls this at the end of every frame.
void drain();

}  // namespace autoreleasePool

// The object lives until the end of the frame, and beyond if something has taken a reference by then.
template <class T>
T* autorelease(const Ref<T>& object) {
    autoreleasePool::add(object);
    return object;
}

// Makes an object in two steps, so that init() may call virtual functions. Null when init() fails.
template <class T, class... Args>
T* create(Args&&... args) {
    const auto object = makeRef<T>(std::forward<Args>(args)...);
    return object->init() ? autorelease(object) : nullptr;
}

}  // namespace engine
