// TrueType text, anchored at its centre. It is rendered at the size at which it is shown, whatever its
// parents' scale and the window's, so it stays sharp.
#pragma once

#include "engine/graphics/Font.h"
#include "engine/scene/SceneNode.h"

namespace engine {

enum class TextAlignment { Centre, Right };

class Label final : public SceneNode {
public:
    // The font size is the em in the label's own points.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);

    Label(std::string text, const std::string& fontName, float fontSize);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);

    float fontSize() const { return m_fontSize; }

    // The text wraps at the box's width and starts at its top. It is never clipped: what is too tall
    // sticks out evenly above and below. A side of 0 follows the text.
    void setBox(Size box, TextAlignment alignment = TextAlignment::Centre);

private:
    void draw(Canvas& canvas) override;
    void layOut();
    float textHeight() const { return m_lineHeight * static_cast<float>(m_lines.size()); }
    void addWrappedLines(std::string_view paragraph, int pixelSize);

    std::string m_text;
    Font& m_font;
    float m_fontSize;
    Size m_box;
    TextAlignment m_alignment = TextAlignment::Centre;

    std::vector<std::string> m_lines;
    float m_lineHeight = 0;
    std::vector<TexturePtr> m_renderedLines;
    int m_renderedPixelSize = 0;
};

}  // namespace engine
