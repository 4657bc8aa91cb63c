// The name of a GL object, which deletes the object with it.
#pragma once

#include <utility>

#include <GLES2/gl2.h>

namespace engine {

class GLObject {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GLObject(GLuint name, Delete destroy) : m_name(name), m_delete(destroy) {}
    GLObject(Generate generate, Delete destroy) : m_delete(destroy) { generate(1, &m_name); }
    GLObject(GLObject&& other) noexcept : m_name(other.abandon()), m_delete(other.m_delete) {}
    GLObject& operator=(GLObject&&) = delete;

    ~GLObject() {
        if (m_name != 0) {
            m_delete(1, &m_name);
        }
    }

    GLuint name() const { return m_name; }

    // For a name whose context is gone: in the new one it may stand for some other object.
    GLuint abandon() { return std::exchange(m_name, 0); }

private:
    GLuint m_name = 0;
    Delete m_delete;
};

}  // namespace engine
