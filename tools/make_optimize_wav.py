#!/usr/bin/env python3
"""Writes the sound a memory optimization run plays: a short rising two-note
chime (about 0.4 s, 22,050 Hz, 16-bit mono). The output is the same on every
run, so the committed data/optimize.wav can be checked against it.

Usage: tools/make_optimize_wav.py [output path, default data/optimize.wav]
"""
import math
import struct
import sys
import wave

RATE = 22050
AMPLITUDE = 0.45 * 32767

# (start in seconds, length in seconds, frequency in Hz): a fifth upwards.
NOTES = [(0.00, 0.22, 659.25), (0.12, 0.28, 987.77)]


def sample(t):
    value = 0.0
    for start, length, frequency in NOTES:
        local = t - start
        if not 0.0 <= local < length:
            continue
        attack = min(1.0, local / 0.008)  # no click at the start
        release = min(1.0, (length - local) / 0.03)  # nor at the end
        decay = math.exp(-local * 9.0)
        tone = math.sin(2 * math.pi * frequency * local) + 0.25 * math.sin(4 * math.pi * frequency * local)
        value += attack * release * decay * tone
    return value


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "data/optimize.wav"
    total = max(start + length for start, length, _ in NOTES)
    frames = bytearray()
    for n in range(int(total * RATE)):
        level = max(-32767, min(32767, round(AMPLITUDE * sample(n / RATE))))
        frames += struct.pack("<h", level)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
