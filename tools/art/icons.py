"""One-colour symbols. Each is a function of its colour and fits a square of 100 on the origin."""

from svg import around, at, box, circle, line, shape, star_path, through


def star(colour):
    return at(0, 3, shape(star_path(5, 42, 21), colour, 6))


def heart(colour):
    return shape("M0 38C-58 0-42-38-19-36Q-6-35 0-20Q6-35 19-36C42-38 58 0 0 38Z", colour, 3)


def moon(colour):
    return shape("M-4-40A40 40 0 1 0 40 10A33 33 0 0 1-4-40Z", colour, 3)


def drop(colour):
    return shape("M0-44C14-24 30-8 30 11A30 30 0 0 1-30 11C-30-8-14-24 0-44Z", colour, 3)


def leaf(colour):
    return (shape("M34-34C-14-38-42-16-26 26C16 42 38 14 34-34Z", colour, 3)
            + line("M-20 20L-37 37", colour, 11))


def flower(colour):
    petals = "".join(circle(*around(28, 72 * i), 18, colour) for i in range(5))
    return at(0, 2, petals)


def diamond(colour):
    return shape("M0-42L32 0L0 42L-32 0Z", colour, 5)


def bolt(colour):
    return shape("M12-44L-28 8H-3L-12 44L28-10H3Z", colour, 4)


def triangle(colour):
    return shape("M0-38L35 24H-35Z", colour, 6)


def ring(colour):
    return circle(0, 0, 32, "none", stroke=colour, stroke_width=19)


def square(colour):
    return box(0, 0, 70, 70, 12, colour)


def cross(colour):
    return line("M-27-27L27 27M27-27L-27 27", colour, 21)


def sun(colour):
    rays = "".join(through([around(35, 45 * i), around(43, 45 * i)]) for i in range(8))
    return circle(0, 0, 22, colour) + line(rays, colour, 11)


def crown(colour):
    return shape("M-32 28L-40-22L-18-2L0-34L18-2L40-22L32 28Z", colour, 5)


def note(colour):
    return (line("M-12 26V-28L32-37V17", colour, 11)
            + circle(-23, 27, 16, colour) + circle(21, 18, 16, colour))


def waves(colour):
    return "".join(line(f"M-38 {y}q19-24 38 0t38 0", colour, 15) for y in (-17, 17))


def sparkle(colour):
    return shape("M0-46Q6-6 46 0Q6 6 0 46Q-6 6-46 0Q-6-6 0-46Z", colour, 3)


def play(colour):
    return shape("M-20-33L36 0L-20 33Z", colour, 8)


def back(colour):
    return line("M12-32L-20 0L12 32", colour, 19)


def forward(colour):
    return at(0, 0, back(colour), turn=180)


def replay(colour):
    return (line("M-24-22A34 34 0 1 1-32 14", colour, 15)
            + shape("M-39-39L-39-9L-9-9Z", colour, 4))


def check(colour):
    return line("M-33 3L-11 26L34-25", colour, 19)


def minus(colour):
    return line("M-32 0H32", colour, 19)


def plus(colour):
    return minus(colour) + at(0, 0, minus(colour), turn=90)


def padlock(colour):
    body = "M-26-6H26V38H-26ZM0 4a11 11 0 1 0 0.1 0Z"
    return line("M-19-8V-21a19 19 0 0 1 38 0V-8", colour, 12) + shape(body, colour, 4,
                                                                      fill_rule="evenodd")


def gear(colour):
    teeth = "".join(at(0, 0, box(0, -36, 19, 22, 5, colour), turn=45 * i) for i in range(8))
    return circle(0, 0, 25, "none", stroke=colour, stroke_width=21) + teeth


def trophy(colour):
    return (shape("M-23-38H23V-12A23 23 0 0 1-23-12Z", colour, 4)
            + line("M-24-29H-42Q-42-3-20-1M24-29H42Q42-3 20-1", colour, 8)
            + line("M0 10V34M-18 37H18", colour, 13))


def share(colour):
    ends = ((26, -28), (-28, 0), (26, 28))
    return line(through(ends), colour, 9) + "".join(circle(x, y, 16, colour) for x, y in ends)


def podium(colour):
    return "".join(box(x, 38 - height / 2, 25, height, 6, colour)
                   for x, height in ((-31, 50), (0, 78), (31, 34)))


def envelope(colour):
    return (box(0, 0, 82, 60, 9, "none", stroke=colour, stroke_width=10)
            + line("M-38-24L0 7L38-24", colour, 10))


def speaker(colour):
    return shape("M-42-13H-25L-3-32V32L-25 13H-42Z", colour, 4)


def sound_on(colour):
    return speaker(colour) + line("M16-14Q26 0 16 14M30-29Q52 0 30 29", colour, 9)


def sound_off(colour):
    return speaker(colour) + line("M18-13L44 13M44-13L18 13", colour, 9)


def stopwatch(colour):
    return (circle(0, 7, 35, "none", stroke=colour, stroke_width=11)
            + line("M-11-43H11M0-42V-30M0 7L14-9", colour, 10))


def question(colour):
    return line("M-22-20C-20-46 24-46 24-19C24-2 0-4 0 14", colour, 16) + circle(0, 38, 10, colour)
