#!/usr/bin/env python3
"""Independent reference for the colour legends' tests: the wavelength colour, the palettes
and the colour of a value, written from the formulas alone. Python's round() rounds half to
even, as the legends do. Prints the table rows of clsLegendTest's reference cases."""
import random


def wavelength_rgb(w):
    if 380 <= w < 440: r, g, b = (440 - w) / 60, 0, 1
    elif 440 <= w < 490: r, g, b = 0, (w - 440) / 50, 1
    elif 490 <= w < 510: r, g, b = 0, 1, (510 - w) / 20
    elif 510 <= w < 580: r, g, b = (w - 510) / 70, 1, 0
    elif 580 <= w < 645: r, g, b = 1, (645 - w) / 65, 0
    elif 645 <= w <= 780: r, g, b = 1, 0, 0
    else: r, g, b = 0, 0, 0
    f = 0.3 + 0.7 * (780 - w) / 80 if w > 700 else (0.3 + 0.7 * (w - 380) / 40 if w < 420 else 1)
    part = lambda x: round(255 * (f * x) ** 0.8)
    return part(r) + 256 * part(g) + 65536 * part(b)


def lin(x, p, q, r, s):
    return 1e20 if q == p else s + (s - r) * (x - q) / (q - p)


def palette(style, t, c, R=300):
    out = []
    for i in range(1, R + 1):
        x = (i - 1) / (R - 1)
        level = 380 if style == 1 else 240
        for j in range(len(t) - 1):
            if t[j] < x <= t[j + 1]:
                level = lin(x, t[j], t[j + 1], c[j], c[j + 1])
                break
        out.append(wavelength_rgb(level) if style == 1 else level)
    return out


def colour(style, t, c, v, m, M, fixed=None):
    if style in (1, 3):
        if v == -1e20:
            return -1
        pal = palette(style, t, c)
        lo, hi = m, M
        if fixed:
            if v > fixed[1]: return 255
            if v < fixed[0]: return 6881385
            lo, hi = fixed
        idx = 1 if abs(hi - lo) < 1e-13 else min(max(round(lin(v, lo, hi, 1, 300)), 1), 300)
        e = pal[idx - 1]
        return e if style == 1 else round(e) * 65793
    k = [k for k in range(1, len(t)) if t[k - 1] < v <= t[k]]
    return c[k[0] - 1] if k else -1


LEGENDS = {
    'Continuous': (1, [0, 1], [380, 680], None),
    'Grayscale': (3, [0, 1], [240, 50], None),
    'Stops': (1, [0, 0.3, 0.7, 1], [400, 500, 620, 700], None),
    'Fixed': (1, [0, 1], [380, 680], (10, 20)),
    'Categorical': (2, [-1e20, 2, 3, 4, 1e20], [0, 16711680, 65280, 255, 0], None),
}
random.seed(7)
for name, (style, t, c, fixed) in LEGENDS.items():
    for _ in range(12):
        m = random.uniform(-5, 5)
        M = m + random.choice([1e-14, 0.5, 3, 40])
        v = random.uniform(m - 0.2 * (M - m), M + 0.2 * (M - m)) if not fixed else random.uniform(8, 22)
        print('      {"%s", %r, %r, %r, %d},' % (name, v, m, M, colour(style, t, c, v, m, M, fixed)))
