#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the Windows build's icon: the classic 32 x 32, 16-colour image of
mainicon.ico first, as the program's icon is that picture, then the die of
icons/ at 16 and 48 pixels (32-bit images with their masks) and 256 pixels
(a PNG), for the sizes a shell of today asks for.

    windows_icon.py RESOURCE_DIR OUTPUT.ico

Standard library only; the output depends on the input files alone.
"""

import struct
import sys
import zlib


def read_png(path):
    """Width, height and rows of RGBA tuples of an 8-bit RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour == 6 and interlace == 0, f"{path}: not 8-bit RGBA"
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytes(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = bytes(line)
    return width, height, rows


def dib_image(width, height, rows):
    """A 32-bit icon image: header, BGRA pixels bottom-up, the AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_stride = (width + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + pixels + mask


def main():
    resources, output = sys.argv[1], sys.argv[2]
    with open(f"{resources}/mainicon.ico", "rb") as f:
        classic = f.read()
    _, _, count = struct.unpack("<HHH", classic[:6])
    assert count == 1, "mainicon.ico holds one image"
    entry = classic[6:22]
    size, offset = struct.unpack("<II", entry[8:16])
    images = [(entry[:8], classic[offset:offset + size])]
    for pixels in (16, 48):
        width, height, rows = read_png(f"{resources}/icons/die-{pixels}.png")
        images.append((struct.pack("<BBBBHH", width, height, 0, 0, 1, 32), dib_image(width, height, rows)))
    with open(f"{resources}/icons/die-256.png", "rb") as f:
        images.append((struct.pack("<BBBBHH", 0, 0, 0, 0, 1, 32), f.read()))

    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for fields, image in images:
        out += fields + struct.pack("<II", len(image), offset)
        offset += len(image)
    out += b"".join(image for _, image in images)
    with open(output, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
