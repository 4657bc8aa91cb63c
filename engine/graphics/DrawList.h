// One frame as triangles in window points, in drawing order, batched by texture.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

struct Vertex {
    Point position;
    Point texel;  // 0 to 1 from the picture's top left
    Pixel color;
};

class DrawList {
public:
    struct Batch {
        TexturePtr texture;
        int vertexCount = 0;
        float zoom = 0;  // the most window points that one texel covers

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<Batch>& batches() const { return m_batches; }

    void clear() {
        m_vertices.clear();
        m_batches.clear();
    }

    void addTriangle(const TexturePtr& texture, float zoom, const Vertex& a, const Vertex& b,
                     const Vertex& c) {
        if (m_batches.empty() || m_batches.back().texture != texture) {
            m_batches.push_back({texture});
        }
        m_batches.back().vertexCount += 3;
        m_batches.back().zoom = std::max(m_batches.back().zoom, zoom);
        m_vertices.push_back(a);
        m_vertices.push_back(b);
        m_vertices.push_back(c);
    }

    // Every idle frame ends in this comparison, hence the plain bytes.
    friend bool operator==(const DrawList& a, const DrawList& b) {
        const void* aBytes = a.m_vertices.data();
        const void* bBytes = b.m_vertices.data();
        return a.m_batches == b.m_batches &&
               (a.m_vertices.empty() ||
                std::memcmp(aBytes, bBytes, a.m_vertices.size() * sizeof(Vertex)) == 0);
    }

private:
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

}  // namespace engine
