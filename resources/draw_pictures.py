#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws the program's pictures and writes them next to this script.

    /usr/bin/python3 resources/draw_pictures.py

Standard library only; the output is the same byte for byte on every run.
The written files are committed: the build embeds them and never runs this.

  mainicon.png  32 x 32, 4-bit palette PNG: the die icon of the window and of
                the application. Its transparency mask is carried as one
                transparent palette index (TRANSPARENT, alpha 0 in tRNS), every
                other entry is opaque.
  mainicon.ico  the same picture as a classic 32 x 32, 16-colour icon: the
                colour bitmap plus its AND mask (1 = transparent), for Windows
                builds and for viewers.
  logo.bmp      64 x 64, 4-bit BMP, no transparent colour: the logo.
  glyph.bmp     36 x 18, 24-bit BMP: the two glyphs of the bitmap buttons,
                enabled and disabled, on olive, which the buttons treat as
                transparent.

The die again, for the desktop's icon theme (installed, not embedded), in
icons/:
  die.svg       the die as a vector drawing: the same faces, edges, pips and
                pixel-font characters as the icon, in the icon's 32-unit grid.
  die-N.png     N x N RGBA PNGs. 64, 128 and 256 are the 32 x 32 icon enlarged
                2, 4 and 8 times, pixel for pixel; 16, 22, 24 and 48, which are
                no whole multiple of 32, are the vector drawing rendered with
                8 x 8 samples a pixel.
"""

import math
import os
import struct
import zlib

# The standard 16-colour VGA palette in the Windows order, used by all the
# 4-bit pictures.
VGA = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 maroon
    (0, 128, 0),      # 2 green
    (128, 128, 0),    # 3 olive
    (0, 0, 128),      # 4 navy
    (128, 0, 128),    # 5 purple
    (0, 128, 128),    # 6 teal
    (192, 192, 192),  # 7 silver
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 lime
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 fuchsia
    (0, 255, 255),    # 14 aqua (cyan)
    (255, 255, 255),  # 15 white
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)

# Palette index that stands for "transparent" in the icon. Fuchsia is not
# used by the picture, so giving it alpha 0 costs no colour.
TRANSPARENT = FUCHSIA


class Canvas:
    """A width x height grid of palette indices or RGB triples."""

    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, value):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = value

    def rect(self, x0, y0, x1, y1, value):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, value)

    def frame(self, x0, y0, x1, y1, value):
        for x in range(x0, x1 + 1):
            self.set(x, y0, value)
            self.set(x, y1, value)
        for y in range(y0, y1 + 1):
            self.set(x0, y, value)
            self.set(x1, y, value)

    def hline(self, x0, x1, y, value):
        for x in range(x0, x1 + 1):
            self.set(x, y, value)

    def polygon(self, points, value):
        """Fills the pixels whose centres lie inside the polygon."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(points, x + 0.5, y + 0.5):
                    self.set(x, y, value)

    def text(self, x, y, word, font, value, spacing=1):
        for ch in word:
            rows = font[ch]
            for dy, row in enumerate(rows):
                for dx, c in enumerate(row):
                    if c == "#":
                        self.set(x + dx, y + dy, value)
            x += len(rows[0]) + spacing


def inside(points, x, y):
    """Even-odd test of the point (x, y) against a closed polygon."""
    result = False
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                result = not result
    return result


def text_width(word, font, spacing=1):
    return sum(len(font[ch][0]) for ch in word) + spacing * (len(word) - 1)


# Pixel fonts, drawn by hand. Every glyph of a font has the same height;
# lower-case letters leave their top rows empty.
ICON_FONT = {
    "#": [
        ".#.#.",
        ".#.#.",
        "#####",
        ".#.#.",
        "#####",
        ".#.#.",
        ".#.#.",
    ],
    "R": [
        "####.",
        "#...#",
        "#...#",
        "####.",
        "#.#..",
        "#..#.",
        "#...#",
    ],
    "a": [
        "....",
        "....",
        ".##.",
        "...#",
        ".###",
        "#..#",
        ".###",
    ],
    "n": [
        "....",
        "....",
        "#.#.",
        "##.#",
        "#..#",
        "#..#",
        "#..#",
    ],
}

LOGO_FONT = {
    "R": [
        "#####.",
        "##..##",
        "##..##",
        "#####.",
        "##.##.",
        "##..##",
        "##..##",
    ],
    "o": [
        "......",
        "......",
        ".####.",
        "##..##",
        "##..##",
        "##..##",
        ".####.",
    ],
    "v": [
        "......",
        "......",
        "##..##",
        "##..##",
        "##..##",
        ".####.",
        "..##..",
    ],
    "i": [
        "##",
        "..",
        "##",
        "##",
        "##",
        "##",
        "##",
    ],
    "z": [
        "......",
        "......",
        "######",
        "...##.",
        "..##..",
        ".##...",
        "######",
    ],
    "u": [
        "......",
        "......",
        "##..##",
        "##..##",
        "##..##",
        "##..##",
        ".#####",
    ],
}


# --- the die icon -----------------------------------------------------------

ICON_SIZE = 32

# The die as a cube seen from above and a little from the left, in pixel
# positions: the near top corner, the two top edges going back (2:1 slopes,
# which stay clean at this size) and the near vertical edge going down.
DIE_CORNER = (15, 19)
DIE_LEFT = (-10, -5)
DIE_RIGHT = (12, -6)
DIE_DOWN = (0, 12)

# Pip centres in face coordinates (0..1 along each edge of the face). The
# pips of a side face run along its longer diagonal, where they stay apart.
PIPS = {
    1: [(0.5, 0.5)],
    2: [(0.3, 0.7), (0.7, 0.3)],
    3: [(0.25, 0.72), (0.5, 0.5), (0.75, 0.32)],
}
# The pips are stamped as small hand-drawn shapes, which read better at this
# size than projected circles: flattened on the top face, leaning with the
# slope of each side face.
PIP_SHAPES = {
    1: [".###.", "#####", ".###."],
    2: ["##.", "###", ".##"],
    3: [".##", "###", "##."],
}


def add(*points):
    return tuple(sum(p[i] for p in points) for i in range(2))


def die_faces():
    """Each face: corner, two edge vectors, colour, number of pips."""
    c, a, b, d = DIE_CORNER, DIE_LEFT, DIE_RIGHT, DIE_DOWN
    return [
        (c, a, b, RED, 1),     # top, in the light
        (c, a, d, RED, 2),     # front left
        (c, b, d, MAROON, 3),  # front right, in the shade
    ]


def draw_icon():
    icon = Canvas(ICON_SIZE, ICON_SIZE, TRANSPARENT)
    faces = die_faces()
    # Faces first, back to front, then their edges in black over them.
    for o, e1, e2, colour, _ in reversed(faces):
        corners = [o, add(o, e1), add(o, e1, e2), add(o, e2)]
        icon.polygon([(x + 0.5, y + 0.5) for x, y in corners], colour)
    for o, e1, e2, _, _ in faces:
        corners = [o, add(o, e1), add(o, e1, e2), add(o, e2)]
        for i in range(4):
            line(icon, corners[i], corners[(i + 1) % 4], BLACK)
    for o, e1, e2, _, pips in faces:
        shape = PIP_SHAPES[pips]
        for pu, pv in PIPS[pips]:
            cx = o[0] + 0.5 + pu * e1[0] + pv * e2[0]
            cy = o[1] + 0.5 + pu * e1[1] + pv * e2[1]
            x0 = int(cx - len(shape[0]) / 2)
            y0 = int(cy - len(shape) / 2)
            for dy, row in enumerate(shape):
                for dx, c in enumerate(row):
                    if c == "#":
                        icon.set(x0 + dx, y0 + dy, BLACK)
    # The green characters across the top.
    width = text_width("#Ran", ICON_FONT)
    icon.text((ICON_SIZE - width) // 2, 0, "#Ran", ICON_FONT, LIME)
    return icon


# --- the die as a vector drawing --------------------------------------------

# Pip radii in face coordinates: the top face's pips come out about 5 x 3
# units like the stamped ones, the side faces' about 3 x 3.
PIP_RADIUS = {1: 0.16, 2: 0.13, 3: 0.13}
VECTOR_SIZES = (16, 22, 24, 48)
ENLARGED_SIZES = (64, 128, 256)
SAMPLES = 8


def die_vector():
    """The icon's design as shapes in its 32-unit grid, painted in order:
    ("polygon", points, colour), ("stroke", p0, p1, colour) one unit wide with
    round ends, ("pip", centre, e1, e2, radius, colour) a circle of the face
    spanned by e1 and e2, ("square", x, y, colour) one unit."""
    shapes = []
    faces = die_faces()
    centre = lambda p: (p[0] + 0.5, p[1] + 0.5)
    for o, e1, e2, colour, _ in reversed(faces):
        corners = [centre(p) for p in (o, add(o, e1), add(o, e1, e2), add(o, e2))]
        shapes.append(("polygon", corners, colour))
    for o, e1, e2, _, _ in faces:
        corners = [centre(p) for p in (o, add(o, e1), add(o, e1, e2), add(o, e2))]
        for i in range(4):
            shapes.append(("stroke", corners[i], corners[(i + 1) % 4], BLACK))
    for o, e1, e2, _, pips in faces:
        for pu, pv in PIPS[pips]:
            c = (o[0] + 0.5 + pu * e1[0] + pv * e2[0], o[1] + 0.5 + pu * e1[1] + pv * e2[1])
            shapes.append(("pip", c, e1, e2, PIP_RADIUS[pips], BLACK))
    x = (ICON_SIZE - text_width("#Ran", ICON_FONT)) // 2
    for ch in "#Ran":
        rows = ICON_FONT[ch]
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c == "#":
                    shapes.append(("square", x + dx, dy, LIME))
        x += len(rows[0]) + 1
    return shapes


def covers(shape, x, y):
    """Whether the point (x, y) of the 32-unit grid lies on the shape."""
    kind = shape[0]
    if kind == "square":
        return shape[1] <= x < shape[1] + 1 and shape[2] <= y < shape[2] + 1
    if kind == "polygon":
        return inside(shape[1], x, y)
    if kind == "stroke":
        (x0, y0), (x1, y1) = shape[1], shape[2]
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= 0.25
    # A pip: the point in face coordinates, against the circle.
    (cx, cy), (ax, ay), (bx, by), r = shape[1], shape[2], shape[3], shape[4]
    det = ax * by - ay * bx
    u = ((x - cx) * by - (y - cy) * bx) / det
    v = ((y - cy) * ax - (x - cx) * ay) / det
    return u * u + v * v <= r * r


def render_vector(shapes, size):
    """Renders the shapes at size x size pixels, as rows of RGBA tuples."""
    scale = ICON_SIZE / size
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    colour = None
                    for shape in reversed(shapes):
                        if covers(shape, x, y):
                            colour = shape[-1]
                            break
                    if colour is not None:
                        r, g, b = VGA[colour]
                        total[0] += r
                        total[1] += g
                        total[2] += b
                        total[3] += 1
            n = total[3]
            if n == 0:
                row.append((0, 0, 0, 0))
            else:
                # Colour averaged over the covered samples, alpha by coverage.
                row.append((round(total[0] / n), round(total[1] / n), round(total[2] / n),
                            round(255 * n / SAMPLES ** 2)))
        pixels.append(row)
    return pixels


def enlarge(icon, factor):
    """The 4-bit icon as RGBA rows, each pixel repeated factor times each way."""
    rows = []
    for y in range(icon.height * factor):
        row = []
        for x in range(icon.width * factor):
            v = icon.get(x // factor, y // factor)
            row.append((0, 0, 0, 0) if v == TRANSPARENT else VGA[v] + (255,))
        rows.append(row)
    return rows


def svg(shapes):
    """The shapes as an SVG drawing of the same 32-unit grid."""
    def hexcolour(index):
        return "#%02x%02x%02x" % VGA[index]

    def num(value):
        return ("%.3f" % value).rstrip("0").rstrip(".")

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
             '  <title>numgen: a red die with the green characters #Ran</title>']
    squares = []
    for shape in shapes:
        kind, colour = shape[0], shape[-1]
        if kind == "polygon":
            points = " ".join(f"{num(x)},{num(y)}" for x, y in shape[1])
            lines.append(f'  <polygon points="{points}" fill="{hexcolour(colour)}"/>')
        elif kind == "stroke":
            (x0, y0), (x1, y1) = shape[1], shape[2]
            lines.append(f'  <line x1="{num(x0)}" y1="{num(y0)}" x2="{num(x1)}" y2="{num(y1)}" '
                         f'stroke="{hexcolour(colour)}" stroke-width="1" stroke-linecap="round"/>')
        elif kind == "pip":
            (cx, cy), (ax, ay), (bx, by), r = shape[1], shape[2], shape[3], shape[4]
            lines.append(f'  <circle r="{num(r)}" fill="{hexcolour(colour)}" transform="matrix('
                         f'{ax} {ay} {bx} {by} {num(cx)} {num(cy)})"/>')
        else:
            squares.append((shape[1], shape[2], colour))
    if squares:
        path = "".join(f"M{x} {y}h1v1h-1z" for x, y, _ in squares)
        lines.append(f'  <path d="{path}" fill="{hexcolour(squares[0][2])}"/>')
    lines.append("</svg>")
    return ("\n".join(lines) + "\n").encode()


# --- the logo ---------------------------------------------------------------

LOGO_SIZE = 64


def draw_logo():
    logo = Canvas(LOGO_SIZE, LOGO_SIZE, AQUA)
    # The word across the top, with a maroon shadow.
    width = text_width("Rovizuv", LOGO_FONT)
    x0 = (LOGO_SIZE - width) // 2
    logo.text(x0 + 1, 3, "Rovizuv", LOGO_FONT, MAROON)
    logo.text(x0, 2, "Rovizuv", LOGO_FONT, RED)

    # The desk: its dark red top narrowing towards the back, black lines along
    # its back and front edges.
    logo.polygon([(6, 44), (58, 44), (64, 58), (0, 58)], MAROON)
    logo.rect(0, 58, 63, 63, MAROON)
    logo.hline(0, 63, 58, BLACK)
    logo.hline(6, 57, 44, BLACK)

    # The system unit: a flat white case lying on the desk.
    logo.rect(12, 38, 51, 46, WHITE)
    logo.frame(12, 38, 51, 46, BLACK)
    logo.hline(13, 50, 45, SILVER)
    logo.rect(16, 41, 27, 42, BLACK)        # floppy drive slot
    logo.rect(31, 41, 38, 42, SILVER)       # second drive bay
    logo.set(47, 42, LIME)                  # power light
    logo.set(45, 42, RED)                   # drive light

    # The monitor standing on the case.
    logo.rect(26, 35, 37, 37, SILVER)       # its foot
    logo.frame(26, 35, 37, 37, BLACK)
    logo.rect(14, 12, 49, 35, WHITE)
    logo.frame(14, 12, 49, 35, BLACK)
    logo.hline(15, 48, 34, SILVER)
    logo.rect(18, 15, 45, 31, BLUE)
    logo.frame(17, 14, 46, 32, BLACK)
    # A few lines of text on the screen, and a prompt.
    for y, length in ((17, 18), (19, 12), (21, 22), (23, 8)):
        logo.hline(20, 20 + length, y, AQUA)
    logo.hline(20, 21, 26, WHITE)
    logo.set(24, 26, WHITE)
    logo.set(42, 33, LIME)                  # monitor power light

    # The keyboard on the desk in front: its black outline, white inside it,
    # the keys in grey rows.
    outline = [(11, 48), (53, 48), (56, 56), (8, 56)]
    for i in range(4):
        line(logo, outline[i], outline[(i + 1) % 4], BLACK)
    for y in range(49, 56):
        edge = [x for x in range(LOGO_SIZE) if logo.get(x, y) == BLACK]
        logo.hline(min(edge) + 1, max(edge) - 1, y, WHITE)
    for y, (x0, x1) in ((50, (13, 51)), (52, (12, 52)), (54, (11, 53))):
        for x in range(x0, x1 + 1, 2):
            logo.set(x, y, GREY)
    logo.hline(21, 43, 55, GREY)            # space bar
    return logo


def line(canvas, p0, p1, value):
    """A one-pixel line between two pixel positions."""
    (x0, y0), (x1, y1) = p0, p1
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(steps + 1):
        t = i / steps
        # Halves round up, so that the steps of a line come out even.
        canvas.set(math.floor(x0 + (x1 - x0) * t + 0.5), math.floor(y0 + (y1 - y0) * t + 0.5), value)


# --- the glyph strip --------------------------------------------------------

GLYPH = 18
OLIVE_RGB = (128, 128, 0)
DARK_GREEN_RGB = (0, 128, 0)
BRIGHT_GREEN_RGB = (0, 255, 0)
NAVY_RGB = (0, 0, 128)
GREY_RGB = (128, 128, 128)
WHITE_RGB = (255, 255, 255)

# The check mark as a polygon in an 18 x 18 cell: a short stroke down to the
# right, then a long one up to the top right corner.
CHECK = [(2, 8.5), (5.5, 8.5), (7.5, 11), (13, 2.5), (16.5, 2.5), (8.5, 15.5), (6.5, 15.5)]


def check_mask():
    cell = Canvas(GLYPH, GLYPH, False)
    cell.polygon(CHECK, True)
    return cell


def draw_glyphs():
    strip = Canvas(2 * GLYPH, GLYPH, OLIVE_RGB)
    mask = check_mask()

    def on(x, y):
        return 0 <= x < GLYPH and 0 <= y < GLYPH and mask.get(x, y)

    # Enabled: dark green, lit from above: bright green where the mark's
    # upper edge faces the light, navy along its lower edge.
    for y in range(GLYPH):
        for x in range(GLYPH):
            if not on(x, y):
                continue
            if not on(x, y - 1):
                colour = BRIGHT_GREEN_RGB
            elif not on(x, y + 1):
                colour = NAVY_RGB
            else:
                colour = DARK_GREEN_RGB
            strip.set(x, y, colour)

    # Disabled: the mark's outline engraved into the face: grey, with white
    # one pixel down and to the right of it where that falls outside the mark.
    def outline(x, y):
        return on(x, y) and not all(on(x + dx, y + dy) for dx, dy in
                                    ((1, 0), (-1, 0), (0, 1), (0, -1)))

    for y in range(GLYPH):
        for x in range(GLYPH):
            if outline(x, y):
                strip.set(GLYPH + x, y, GREY_RGB)
            elif outline(x - 1, y - 1) and not on(x, y):
                strip.set(GLYPH + x, y, WHITE_RGB)
    return strip


# --- file formats -----------------------------------------------------------

def pack4(row):
    """Packs a row of 4-bit indices, high nibble first."""
    if len(row) % 2:
        row = row + [0]
    return bytes((row[i] << 4) | row[i + 1] for i in range(0, len(row), 2))


def pad4(data):
    return data + b"\0" * (-len(data) % 4)


def bmp_info_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                       3780, 3780, colours, colours)


def bmp_palette():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)


def bmp_file(info, palette, pixels):
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + pixels


def bmp4(canvas):
    pixels = b"".join(pad4(pack4(canvas.px[y])) for y in reversed(range(canvas.height)))
    info = bmp_info_header(canvas.width, canvas.height, 4, len(pixels), 16)
    return bmp_file(info, bmp_palette(), pixels)


def bmp24(canvas):
    rows = []
    for y in reversed(range(canvas.height)):
        rows.append(pad4(b"".join(struct.pack("<BBB", b, g, r) for r, g, b in canvas.px[y])))
    pixels = b"".join(rows)
    info = bmp_info_header(canvas.width, canvas.height, 24, len(pixels), 0)
    return bmp_file(info, b"", pixels)


def ico4(canvas):
    """A classic icon: colour bitmap plus AND mask, transparent pixels black."""
    size = canvas.width
    colour = []
    mask = []
    for y in reversed(range(size)):
        row = canvas.px[y]
        colour.append(pad4(pack4([BLACK if v == TRANSPARENT else v for v in row])))
        bits = 0
        for v in row:
            bits = (bits << 1) | (v == TRANSPARENT)
        mask.append(pad4(bits.to_bytes(size // 8, "big")))
    pixels = b"".join(colour) + b"".join(mask)
    # The header of an icon image counts the colour bitmap and the mask as
    # one bitmap of twice the height.
    info = bmp_info_header(size, 2 * size, 4, len(pixels), 0)
    image = info + bmp_palette() + pixels
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png4(canvas):
    """A 4-bit palette PNG; TRANSPARENT gets alpha 0, every other entry 255."""
    ihdr = struct.pack(">IIBBBBB", canvas.width, canvas.height, 4, 3, 0, 0, 0)
    plte = b"".join(bytes(rgb) for rgb in VGA)
    trns = bytes(0 if i == TRANSPARENT else 255 for i in range(TRANSPARENT + 1))
    raw = b"".join(b"\0" + pack4(row) for row in canvas.px)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"PLTE", plte) +
            png_chunk(b"tRNS", trns) + png_chunk(b"IDAT", zlib.compress(raw, 9)) +
            png_chunk(b"IEND", b""))


def png_rgba(rows):
    """An 8-bit RGBA PNG of rows of (r, g, b, a) tuples."""
    height, width = len(rows), len(rows[0])
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) +
            png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    icon = draw_icon()
    shapes = die_vector()
    outputs = {
        "mainicon.png": png4(icon),
        "mainicon.ico": ico4(icon),
        "logo.bmp": bmp4(draw_logo()),
        "glyph.bmp": bmp24(draw_glyphs()),
        "icons/die.svg": svg(shapes),
    }
    for size in VECTOR_SIZES:
        outputs[f"icons/die-{size}.png"] = png_rgba(render_vector(shapes, size))
    for size in ENLARGED_SIZES:
        outputs[f"icons/die-{size}.png"] = png_rgba(enlarge(icon, size // ICON_SIZE))
    os.makedirs(os.path.join(here, "icons"), exist_ok=True)
    for name, data in outputs.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
