"""For the screens that stretch their pictures to the window's proportions."""

from base64 import b64encode
from dataclasses import replace

from svg import element

# How much taller than wide such a picture is shown in the default window, 640 by 960.
_STRETCH = (960 / 2048) / (640 / 1536)


def flattened(picture):
    """The picture made lower, so that its circles come out round in the default window."""
    # rsvg-convert misplaces centred text under an uneven scale, but not inside an embedded image.
    source = "data:image/svg+xml;base64," + b64encode(picture.document().encode()).decode()
    height = round(picture.height / _STRETCH)
    return replace(picture, height=height, body=element(
        "image", href=source, x=-picture.width / 2, y=-height / 2, width=picture.width, height=height,
        preserveAspectRatio="none"))
