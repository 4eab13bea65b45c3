#!/usr/bin/env python3
"""Writes the three programs' icons, each with a 16 x 16 and a 32 x 32 image
in 32-bit colour with transparency. The pictures are drawn from simple shapes
on a 32-unit grid, so both sizes show the same design. The output is the same
on every run, so the committed files can be checked against it.

Usage: tools/make_icons.py [output folder, default programs/resources]
"""
import os
import struct
import sys

CLEAR = (0, 0, 0, 0)


def rgb(value, alpha=255):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, alpha)


def rounded_box(x0, y0, x1, y1, radius, color):
    """A rectangle [x0, x1) x [y0, y1) in 32-grid units with rounded corners."""
    def inside(x, y):
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return x0 <= x < x1 and y0 <= y < y1 and (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside, color


def box(x0, y0, x1, y1, color):
    return (lambda x, y: x0 <= x < x1 and y0 <= y < y1), color


def ring(cx, cy, outer, inner, color, below=None):
    """An annulus, cut off below the line y = below when given."""
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return inner ** 2 <= d <= outer ** 2 and (below is None or y < below)
    return inside, color


# Later shapes paint over earlier ones.
DESIGNS = {
    # A graph panel: green bars of rising height on a dark blue face.
    "QuillonManager": [
        rounded_box(1, 1, 31, 31, 5, rgb(0x17325C)),
        rounded_box(3, 3, 29, 29, 3, rgb(0x0B1A30)),
        box(6, 19, 10, 26, rgb(0x38C172)),
        box(12, 14, 16, 26, rgb(0x38C172)),
        box(18, 9, 22, 26, rgb(0x5BE08F)),
        box(24, 5, 27, 26, rgb(0xA8F0C4)),
    ],
    # A padlock.
    "Vesrin": [
        ring(16, 13, 10, 6, rgb(0x8A96A3), below=16),
        box(6, 13, 10, 16, rgb(0x8A96A3)),
        box(22, 13, 26, 16, rgb(0x8A96A3)),
        rounded_box(3, 15, 29, 31, 3, rgb(0xD9A521)),
        rounded_box(14, 19, 18, 27, 2, rgb(0x5A3E06)),
    ],
    # Four colour swatches.
    "Huevane": [
        rounded_box(1, 1, 31, 31, 4, rgb(0x303030)),
        box(4, 4, 15, 15, rgb(0xE0403A)),
        box(17, 4, 28, 15, rgb(0x3FB950)),
        box(4, 17, 15, 28, rgb(0x3A78E0)),
        box(17, 17, 28, 28, rgb(0xF2C230)),
    ],
}


def render(shapes, size):
    """Rows of RGBA pixels, top row first, each pixel sampled at its centre."""
    scale = 32.0 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x = (px + 0.5) * scale
            y = (py + 0.5) * scale
            color = CLEAR
            for inside, shape_color in shapes:
                if inside(x, y):
                    color = shape_color
            row.append(color)
        rows.append(row)
    return rows


def icon_image(rows):
    """A BITMAPINFOHEADER, BGRA pixels bottom-up and the AND mask."""
    size = len(rows)
    mask_stride = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask = b""
    for row in reversed(rows):
        bits = 0
        for px, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits |= 1 << (mask_stride * 8 - 1 - px)
        mask += bits.to_bytes(mask_stride, "big")
    return header + pixels + mask


def ico(shapes):
    images = [(size, icon_image(render(shapes, size))) for size in (16, 32)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("programs", "resources")
    for name, shapes in DESIGNS.items():
        with open(os.path.join(folder, name + ".ico"), "wb") as handle:
            handle.write(ico(shapes))


if __name__ == "__main__":
    main()
