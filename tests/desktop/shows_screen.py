"""Whether a preview shows a screen: PREVIEW is SCREEN (the converter's PNG of the screen)
reduced by a whole factor, each preview pixel the rounded mean of the block it covers, as
kadris-thumbnailer reduces. Usage: shows_screen.py PREVIEW SCREEN. Exits 1 naming the
first pixel that differs, or a size that is no whole reduction."""
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # samples per pixel, by a PNG's colour type


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def read_png(path):
    """The picture's width, height and rows of (R, G, B); 8-bit PNGs only."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: no PNG")
    at, chunks, palette = 8, b"", []
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = [tuple(body[i : i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    if depth != 8:
        sys.exit(f"{path}: {depth}-bit samples")
    step = CHANNELS[color]
    stride = width * step
    raw = zlib.decompress(chunks)
    prior, rows = bytearray(stride), []
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up, corner = prior[i], prior[i - step] if i >= step else 0
            row[i] = (row[i] + [0, left, up, (left + up) // 2, paeth(left, up, corner)][kind]) & 255
        prior = row
        if color == 3:
            rows.append([palette[v] for v in row])
        elif color in (0, 4):
            rows.append([(row[x], row[x], row[x]) for x in range(0, stride, step)])
        else:
            rows.append([tuple(row[x : x + 3]) for x in range(0, stride, step)])
    return width, height, rows


preview_path, screen_path = sys.argv[1:3]
width, height, preview = read_png(preview_path)
screen_width, screen_height, screen = read_png(screen_path)
factor = screen_width // width if width else 0
if factor < 1 or width * factor != screen_width or height * factor != screen_height:
    sys.exit(f"{preview_path}: {width}x{height} is no whole reduction of {screen_width}x{screen_height}")
cells = factor * factor
for y in range(height):
    for x in range(width):
        block = [screen[y * factor + j][x * factor + i] for j in range(factor) for i in range(factor)]
        want = tuple((sum(c[k] for c in block) + cells // 2) // cells for k in range(3))
        if preview[y][x] != want:
            sys.exit(f"{preview_path}: at {x},{y} {preview[y][x]}, the screen gives {want}")
