"""Buttons: a glossy face on a darker base, into which it sinks when pressed."""

from dataclasses import dataclass

from svg import Picture, at, box, circle, clipped, graded, line
from theme import HEAVY, INK, WHITE, darker, lettering, lighter


def embossed(draw, ground, depth):
    """What `draw(colour)` gives in white, over its own shadow on the ground colour."""
    return at(0, depth, draw(darker(ground, 0.42))) + draw(WHITE)


def symbol(icon, ground, size):
    return embossed(lambda colour: at(0, 0, icon(colour), scale=size / 100), ground, size / 20)


def caption(x, y, words, size, ground, anchor="middle"):
    return embossed(
        lambda colour: lettering(x, y, words, size, colour, HEAVY, anchor, letter_spacing=size / 45),
        ground, size / 17)


def glazed(width, height, radius, colour):
    """A rounded face of sugar glaze, lit from above."""
    rim = min(5, height / 30)
    return (box(0, 0, width, height, radius, lighter(colour, 0.42))
            + clipped(box(0, 0, width, height, radius, WHITE),
                      graded(lambda fill: box(0, rim, width, height, radius, fill),
                             lighter(colour, 0.17), colour, darker(colour, 0.07))))


@dataclass(frozen=True)
class Button:
    """`width` and `height` are the picture's; `content` is centred on the face."""

    width: int
    height: int
    colour: str
    content: str
    radius: float = 999

    def draw(self, pressed=False):
        depth = min(15, round(self.height * 0.08))
        shadow = depth / 2
        width, height = self.width - 2 - depth, self.height - 2 - depth - shadow
        radius = min(self.radius, height / 2)
        top = -(depth + shadow) / 2
        face = darker(self.colour, 0.17) if pressed else self.colour

        inset = height * 0.11
        bend = radius - inset
        glint = at(radius - width / 2, radius - height / 2, line(
            f"M{-bend * 0.92} {-bend * 0.39}A{bend} {bend} 0 0 1 {-bend * 0.39} {-bend * 0.92}",
            WHITE, height * 0.05, opacity=0.25 if pressed else 0.6))
        return (box(0, top + depth + (2 if pressed else shadow), width, height, radius, INK,
                    opacity=0.13)
                + box(0, top + depth, width, height, radius, darker(self.colour, 0.45))
                + at(0, top + (depth * 0.8 if pressed else 0),
                     glazed(width, height, radius, face), glint, self.content))

    def picture(self, name, pressed=False):
        return Picture(name, self.width, self.height, self.draw(pressed))

    def pictures(self, name, pressed_suffix="_pressed"):
        return self.picture(name), self.picture(name + pressed_suffix, pressed=True)


def round_button(size, colour, icon):
    return Button(size, size, colour, symbol(icon, colour, size * 0.46))


def text_button(width, height, colour, words):
    return Button(width, height, colour, caption(0, 0, words, height * 0.46, colour))


def icon_button(width, height, colour, icon, words, type_size=None):
    """The icon in a white disc at the left end, and the words centred in the rest."""
    disc = height * 0.3
    badge = at((height - width) / 2 + height * 0.06, 0,
               circle(0, disc / 12, disc, darker(colour, 0.3)), circle(0, 0, disc, WHITE),
               at(0, 0, icon(darker(colour, 0.06)), scale=disc / 76))
    return Button(width, height, colour,
                  badge + caption(height * 0.27, 0, words, type_size or height * 0.48, colour))


def counter_card(width, height, colour, footer, content, pressed=False):
    """A button on a tall dark base, along the very bottom of which the game writes a count."""
    base_height = height - 20
    face_height = height - 58
    face = darker(colour, 0.17) if pressed else colour
    return (box(0, 10, width, base_height, 34, footer)
            + at(0, (face_height - height) / 2 + (8 if pressed else 0),
                 glazed(width, face_height, 34, face), content))
