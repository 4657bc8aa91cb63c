/*
 * Lays text out in points and renders it in surface pixels. Lines are broken and measured when the
 * text or box changes, while their textures are made on drawing, once the scale is known, and kept
 * until the pixel size or the layout changes.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

int wholePixels(float size) {
    return static_cast<int>(std::lround(size));
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return engine::create<Label>(text, fontName, fontSize);
}

Label::Label(std::string text, const std::string& fontName, float fontSize)
    : m_text(std::move(text)), m_font(Font::named(fontName)), m_fontSize(fontSize) {
    setAnchor({0.5, 0.5});
    layOut();
}

void Label::setText(const std::string& text) {
    if (text != m_text) {
        m_text = text;
        layOut();
    }
}

void Label::setBox(Size box, TextAlignment alignment) {
    m_box = box;
    m_alignment = alignment;
    layOut();
}

void Label::layOut() {
    const int pixelSize = wholePixels(m_fontSize);
    m_lines.clear();
    // Drawing never renders at size 0, so this forces new textures for the new lines.
    m_renderedPixelSize = 0;
    for (const std::string_view paragraph : split(m_text, '\n')) {
        addWrappedLines(paragraph, pixelSize);
    }
    m_lineHeight = m_font.lineHeight(pixelSize);

    float widest = 0;
    for (const std::string& line : m_lines) {
        widest = std::max(widest, m_font.measure(line, pixelSize).width);
    }
    // A box side of zero takes the size of the text.
    setSize({m_box.width > 0 ? m_box.width : widest, m_box.height > 0 ? m_box.height : textHeight()});
}

// Breaks at spaces only; a word wider than the box sticks out of it.
void Label::addWrappedLines(std::string_view paragraph, int pixelSize) {
    const auto words = split(paragraph, ' ');
    m_lines.emplace_back(words.front());
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string longer = m_lines.back() + ' ';
        longer += words[i];
        // Empty words come from repeated spaces, which stay on the line. An empty line takes the
        // next word whatever its width, or a blank line would be left above it.
        const bool mayBreak = m_box.width > 0 && !words[i].empty() && !m_lines.back().empty();
        if (mayBreak && m_font.measure(longer, pixelSize).width > m_box.width) {
            m_lines.emplace_back(words[i]);
        } else {
            m_lines.back() = std::move(longer);
        }
    }
}

void Label::draw(Canvas& canvas) {
    // Taking the larger scale renders a label squashed along one axis at full size and leaves the
    // squashing to the transform.
    const Point zoom =
        canvas.pixelsPerPoint() * std::max(canvas.transform().scale.x, canvas.transform().scale.y);
    // A font size of 20 at scale 1.5 on two pixels a point is rendered at 60 pixels and shown 60 /
    // 3 = 20 high.
    const int pixelSize = wholePixels(m_fontSize * zoom.y);
    if (pixelSize < 1) {
        return;
    }
    if (std::exchange(m_renderedPixelSize, pixelSize) != pixelSize) {
        m_renderedLines.clear();
        for (const std::string& line : m_lines) {
            m_renderedLines.push_back(m_font.render(line, pixelSize));
        }
    }

    // Alignments other than Right are centred: 40 points of slack put 20 on the left, or 40 for
    // Right.
    const float shareOfSlackOnTheLeft = m_alignment == TextAlignment::Right ? 1 : 0.5;
    const float overflow = std::max(textHeight() - size().height, 0.0F);
    // Text too tall sticks out equally above and below. Two lines of 25 in a height of 30 overflow
    // by 20, so their middles are at 27.5 and 2.5, centred on 15.
    float middle = size().height + overflow / 2 - m_lineHeight / 2;
    for (const TexturePtr& line : m_renderedLines) {
        if (line) {
            const Size shown{line->size.width / zoom.x, line->size.height / zoom.y};
            const Point corner{(size().width - shown.width) * shareOfSlackOnTheLeft,
                               middle - shown.height / 2};
            canvas.pixelAlignedPicture(line, {corner, shown});
        }
        // A line without a texture still takes up its height.
        middle -= m_lineHeight;
    }
}

}  // namespace engine
