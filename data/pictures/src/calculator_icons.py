#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Draws the icons of the calculator windows, 16 by 16 pixels, as icon files:
#   KappaR.ico    the entering angle between the feed direction and the cutting edge (metric units)
#   Yr.ico        the lead angle between the normal of the feed and the cutting edge (inch units)
#   KappaR2.ico   the entering angle of a milling cutter's insert, under the cutter's body (metric units)
#   InfoIcon.ico  the information sign of the help icons beside lists and parameters
# Run: python3 data/pictures/src/calculator_icons.py data/pictures
import math
import struct
import sys
import zlib

SIZE = 16
SCALE = 4  # drawn 4 times larger, then averaged: smooth edges
EDGE = math.radians(60)  # the cutting edge as drawn, from the feed direction
TIP = (6.0, 12.5)        # the insert's tip, in pixels


def covered(shape, x, y):
    return shape(x / SCALE, y / SCALE)


def segment(a, b, width):
    def inside(x, y):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                result = not result
        return result
    return inside


def arc(centre, radius, width, start, end):
    def inside(x, y):
        dx, dy = x - centre[0], centre[1] - y
        r = math.hypot(dx, dy)
        angle = math.atan2(dy, dx)
        return abs(r - radius) <= width / 2 and start <= angle <= end
    return inside


def edge_point(length):
    return (TIP[0] + length * math.cos(EDGE), TIP[1] - length * math.sin(EDGE))


def draw(layers):
    n = SIZE * SCALE
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            colour = [0.0, 0.0, 0.0, 0.0]
            for shape, rgb in layers:
                hits = sum(covered(shape, px * SCALE + sx + 0.5, py * SCALE + sy + 0.5)
                           for sx in range(SCALE) for sy in range(SCALE))
                alpha = hits / (SCALE * SCALE)
                if alpha == 0:
                    continue
                for c in range(3):  # "over" compositing
                    colour[c] = rgb[c] * alpha + colour[c] * (1 - alpha)
                colour[3] = alpha + colour[3] * (1 - alpha)
            row.append(tuple(round(v * 255) if i == 3 else round(v) for i, v in enumerate(colour)))
        pixels.append(row)
    assert n == SIZE * SCALE
    return pixels


def png(pixels):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *p) for p in row) for row in pixels)
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def ico(image):
    directory = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def symbol(angle_from, angle_to, colour, reference, body=False):
    # The insert stands left of its cutting edge; the tool feeds to the right.
    top = edge_point(11.5)
    insert = polygon([TIP, top, (0.5, top[1]), (0.5, TIP[1])])
    layers = [(insert, (215, 215, 215)),
              (segment(TIP, top, 1.3), (60, 60, 60)),
              (segment((0.5, TIP[1]), (15.5, TIP[1]), 1.0), (0, 0, 0))]
    if body:
        # A milling insert sits in the cutter's body, which turns above it.
        layers.append((polygon([(0.5, 0.0), (15.5, 0.0), (15.5, 1.8), (0.5, 1.8)]), (88, 94, 104)))
    if reference:
        layers.append((segment(TIP, (TIP[0], 1.0), 0.8), (90, 90, 90)))
    layers.append((arc(TIP, 7.5, 1.5, angle_from, angle_to), colour))
    return png(draw(layers))


def disc(centre, radius):
    return lambda x, y: (x - centre[0]) ** 2 + (y - centre[1]) ** 2 <= radius ** 2


def information():
    return png(draw([(disc((8, 8), 7.4), (30, 90, 200)),
                     (disc((8, 4.6), 1.25), (255, 255, 255)),
                     (polygon([(6.9, 6.8), (9.1, 6.8), (9.1, 12.4), (6.9, 12.4)]), (255, 255, 255))]))


def main(folder):
    with open(f'{folder}/KappaR.ico', 'wb') as f:
        f.write(ico(symbol(0.0, EDGE, (0, 0, 255), reference=False)))
    with open(f'{folder}/KappaR2.ico', 'wb') as f:
        f.write(ico(symbol(0.0, EDGE, (0, 0, 255), reference=False, body=True)))
    with open(f'{folder}/Yr.ico', 'wb') as f:
        f.write(ico(symbol(EDGE, math.pi / 2, (220, 0, 0), reference=True)))
    with open(f'{folder}/InfoIcon.ico', 'wb') as f:
        f.write(ico(information()))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else '.')
