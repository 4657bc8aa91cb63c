"""SVG elements as strings. The origin is the picture's centre and y grows downwards."""

import math
import zlib
from dataclasses import dataclass
from xml.sax.saxutils import escape


@dataclass(frozen=True)
class Picture:
    """One file of the game; `name` is its path under the images folder, without ".png"."""

    name: str
    width: int
    height: int
    body: str

    def document(self):
        view = f"{-self.width / 2} {-self.height / 2} {self.width} {self.height}"
        return element("svg", self.body, xmlns="http://www.w3.org/2000/svg",
                       width=self.width, height=self.height, viewBox=view)


def element(tag, *children, **attributes):
    """Underscores in the attributes' names become hyphens."""
    listed = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{tag}{listed}>{''.join(children)}</{tag}>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, **attributes):
    return group(*children, transform=f"translate({x} {y}) rotate({turn}) scale({scale})",
                 **attributes)


def box(x, y, width, height, radius, fill, **attributes):
    """A rounded rectangle centred on (x, y)."""
    return element("rect", x=x - width / 2, y=y - height / 2, width=width, height=height,
                   rx=min(radius, width / 2, height / 2), fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def line(path, colour, width, **attributes):
    """An unfilled path with round ends and joints."""
    return element("path", d=path, stroke=colour, stroke_width=width, stroke_linecap="round",
                   stroke_linejoin="round", **{"fill": "none", **attributes})


def shape(path, fill, rounding=0, **attributes):
    """A filled path, grown by `rounding` all round, which also blunts its corners."""
    return line(path, fill, 2 * rounding, fill=fill, **attributes)


def text(x, y, words, **attributes):
    return element("text", escape(words), x=x, y=y, **attributes)


def through(points):
    """The path that joins the points with straight lines."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def around(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star_path(tips, outer, inner):
    radii = (outer, inner) * tips
    return through(around(radius, 180 * i / tips) for i, radius in enumerate(radii)) + "Z"


def _define(tag, *children, **attributes):
    """A definition named after its content, and the reference to it."""
    name = f"d{zlib.crc32(element(tag, *children, **attributes).encode()):08x}"
    return element("defs", element(tag, *children, id=name, **attributes)), f"url(#{name})"


def graded(draw, *colours):
    """What `draw(fill)` gives when its fill runs through the colours from top to bottom."""
    stops = (element("stop", offset=i / (len(colours) - 1), stop_color=colour)
             for i, colour in enumerate(colours))
    definition, fill = _define("linearGradient", *stops, x2=0, y2=1)
    return definition + draw(fill)


def clipped(outline, *children):
    definition, reference = _define("clipPath", outline)
    return definition + group(*children, clip_path=reference)


def blurred(radius, *children, **attributes):
    definition, reference = _define("filter", element("feGaussianBlur", stdDeviation=radius),
                                    x="-30%", y="-30%", width="160%", height="160%")
    return definition + group(*children, filter=reference, **attributes)
