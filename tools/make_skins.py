#!/usr/bin/env python3
"""Writes the skins that ship with the program: for each, a folder under
data/Skins with its "Colors.ini" (colour numbers in decimal, 0x00BBGGRR) and a
"main.bmp", a quiet paper-like grain around the page colour that tiles without
a visible seam. The grain comes from a fixed seed, so every run writes the
same bytes and the committed files can be checked against it.

Usage: tools/make_skins.py [output folder, default data/Skins]
"""
import os
import random
import struct
import sys

SIZE = 128  # pixels; copies overlap a little when tiled, grain hides the joins


def colour(r, g, b):
    """The decimal colour number of red, green and blue."""
    return r | (g << 8) | (b << 16)


SKINS = {
    # The look the program starts with: cool grey-blue panels, navy text.
    "Default": {
        "author": "Quillon Manager team",
        "page": (226, 231, 238),
        "grain": 5,
        "colours": {
            "Label": (28, 38, 58),
            "Frame": (226, 231, 238),
            "window": (92, 108, 132),
            "label19": (250, 251, 253),
            "shape1": (46, 110, 196),
            "Text": (28, 38, 58),
            "combo": (28, 38, 58),
            "picture_b": (16, 26, 42),
            "picture_f": (96, 200, 255),
            "Buttons_f": (24, 32, 48),
            "Buttons_b": (196, 206, 222),
            "XromaPlegmatos": (38, 62, 92),
            "XromaDownload": (110, 230, 140),
            "XromaUpload": (255, 150, 80),
        },
    },
    # Dark: near-black blue panels, light text, amber bars, cyan graphs.
    "Midnight": {
        "author": "Quillon Manager team",
        "page": (24, 28, 38),
        "grain": 4,
        "colours": {
            "Label": (222, 228, 238),
            "Frame": (24, 28, 38),
            "window": (12, 14, 20),
            "label19": (44, 50, 64),
            "shape1": (255, 176, 48),
            "Text": (222, 228, 238),
            "combo": (222, 228, 238),
            "picture_b": (8, 10, 16),
            "picture_f": (84, 222, 255),
            "Buttons_f": (226, 232, 242),
            "Buttons_b": (46, 54, 72),
            "XromaPlegmatos": (34, 62, 72),
            "XromaDownload": (96, 224, 136),
            "XromaUpload": (255, 112, 92),
        },
    },
    # Light: warm paper panels, dark ink, green bars, blue graphs on white.
    "Daylight": {
        "author": "Quillon Manager team",
        "page": (247, 244, 236),
        "grain": 4,
        "colours": {
            "Label": (44, 42, 48),
            "Frame": (247, 244, 236),
            "window": (208, 200, 184),
            "label19": (255, 255, 255),
            "shape1": (56, 150, 88),
            "Text": (44, 42, 48),
            "combo": (44, 42, 48),
            "picture_b": (255, 255, 252),
            "picture_f": (30, 104, 200),
            "Buttons_f": (48, 44, 40),
            "Buttons_b": (230, 222, 206),
            "XromaPlegmatos": (214, 220, 230),
            "XromaDownload": (30, 136, 210),
            "XromaUpload": (218, 82, 40),
        },
    },
}

# The order the skin editor writes the keys in.
KEY_ORDER = ["Label", "Frame", "window", "label19", "shape1", "Text", "combo", "picture_b", "picture_f",
             "Buttons_f", "Buttons_b", "XromaPlegmatos", "XromaDownload", "XromaUpload"]


def colors_ini(skin):
    lines = ["[Colors]"]
    for key in KEY_ORDER:
        lines.append(f"{key}={colour(*skin['colours'][key])}")
    lines.append(f"Author={skin['author']}")
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def grain_bmp(page, amount, seed):
    """A 24-bit bottom-up BMP of SIZE x SIZE: the page colour with a fine,
    soft grain (each pixel the mean of a little noise around it)."""
    rng = random.Random(seed)
    noise = [[rng.uniform(-1.0, 1.0) for _ in range(SIZE)] for _ in range(SIZE)]
    rows = []
    for y in range(SIZE - 1, -1, -1):
        row = bytearray()
        for x in range(SIZE):
            # Wrapping neighbours keep the grain even across the tile's edges.
            n = (noise[y][x] * 2 + noise[(y + 1) % SIZE][x] + noise[y][(x + 1) % SIZE]) / 4
            # A faint diagonal weave gives the surface a texture of its own.
            weave = 0.35 if (x + y) % 6 == 0 else 0.0
            shift = round((n - weave) * amount)
            r, g, b = (max(0, min(255, c + shift)) for c in page)
            row += bytes((b, g, r))
        while len(row) % 4:
            row.append(0)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "Skins")
    for seed, (name, skin) in enumerate(SKINS.items()):
        folder = os.path.join(out, name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Colors.ini"), "wb") as f:
            f.write(colors_ini(skin))
        with open(os.path.join(folder, "main.bmp"), "wb") as f:
            f.write(grain_bmp(skin["page"], skin["grain"], seed + 1))


if __name__ == "__main__":
    main()
