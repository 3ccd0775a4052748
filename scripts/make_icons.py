#!/usr/bin/env python3
"""Draws Sorvane's icons: a 9-pin serial connector face in a 16-colour palette.

Writes res/icons/sorvane-32.xpm, sorvane-16.xpm (icon 128), sorvane-alt-32.xpm,
sorvane-alt-16.xpm (icon 129), sorvane.svg (scalable, for the desktop menu) and
sorvane-32.png, sorvane-16.png (icon 128 for the desktop's icon theme).
"""
import os
import struct
import zlib

PALETTE = {  # the 16-colour palette's entries we use
    ' ': 'None', '.': '#000000', 'b': '#000080', 'B': '#0000FF', 'w': '#FFFFFF',
    'g': '#C0C0C0', 'G': '#808080', 'y': '#FFFF00', 'c': '#008080',
}


def connector(size, body, pin):
    """A trapezoid shell (D-sub shape) with 5 + 4 pins."""
    grid = [[' '] * size for _ in range(size)]
    s = size / 32.0
    top, bottom = int(8 * s), int(24 * s)
    for y in range(top, bottom + 1):
        t = (y - top) / max(1, bottom - top)
        inset = int((2 + 4 * t) * s)
        for x in range(inset, size - inset):
            edge = y in (top, bottom) or x in (inset, size - inset - 1)
            grid[y][x] = '.' if edge else body

    def dot(cx, cy):
        r = max(1, int(1.2 * s))
        for y in range(int(cy - r + 0.5), int(cy + r + 0.5)):
            for x in range(int(cx - r + 0.5), int(cx + r + 0.5)):
                if 0 <= x < size and 0 <= y < size:
                    grid[y][x] = pin
    for i in range(5):
        dot((7 + 4.5 * i) * s, 13 * s)
    for i in range(4):
        dot((9.25 + 4.5 * i) * s, 19 * s)
    return grid


def xpm(name, grid):
    used = sorted({c for row in grid for c in row})
    lines = ['/* XPM */', f'static const char *{name}[] = {{',
             f'"{len(grid[0])} {len(grid)} {len(used)} 1",']
    lines += [f'"{c} c {PALETTE[c]}",' for c in used]
    lines += [f'"{"".join(row)}",' for row in grid]
    lines[-1] = lines[-1].rstrip(',')
    lines.append('};')
    return '\n'.join(lines) + '\n'


def png(grid):
    """The same pixels as an 8-bit RGBA PNG; the palette's 'None' is transparent."""
    def rgba(c):
        colour = PALETTE[c]
        if colour == 'None':
            return b'\0\0\0\0'
        return bytes.fromhex(colour[1:]) + b'\xff'
    raw = b''.join(b'\0' + b''.join(rgba(c) for c in row) for row in grid)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
    header = struct.pack('>IIBBBBB', len(grid[0]), len(grid), 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


SVG = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="256" height="256">
  <path d="M2 8 H30 L26 24 H6 Z" fill="#000080" stroke="#000000" stroke-width="1"/>
  <g fill="#FFFF00">
    <circle cx="7" cy="13" r="1.4"/><circle cx="11.5" cy="13" r="1.4"/>
    <circle cx="16" cy="13" r="1.4"/><circle cx="20.5" cy="13" r="1.4"/>
    <circle cx="25" cy="13" r="1.4"/>
    <circle cx="9.25" cy="19" r="1.4"/><circle cx="13.75" cy="19" r="1.4"/>
    <circle cx="18.25" cy="19" r="1.4"/><circle cx="22.75" cy="19" r="1.4"/>
  </g>
</svg>
'''

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'res', 'icons')
for size in (32, 16):
    with open(os.path.join(here, f'sorvane-{size}.xpm'), 'w', encoding='ascii') as f:
        f.write(xpm(f'sorvane_{size}', connector(size, 'b', 'y')))
    with open(os.path.join(here, f'sorvane-{size}.png'), 'wb') as f:
        f.write(png(connector(size, 'b', 'y')))
    with open(os.path.join(here, f'sorvane-alt-{size}.xpm'), 'w', encoding='ascii') as f:
        f.write(xpm(f'sorvane_alt_{size}', connector(size, 'c', 'w')))
with open(os.path.join(here, 'sorvane.svg'), 'w', encoding='utf-8') as f:
    f.write(SVG)
