#!/usr/bin/env python3
"""Compares the PNG pictures of two folders (ofis_resimleri's) pixel for pixel.

    bench/kurum_ofis/resim_karsilastir.py BEFORE_DIR AFTER_DIR

Lists each picture that differs with its count of differing pixels (or that
its size differs, or that it is in one folder only), then a total line; exits
with 0 when every picture is the same, else 1. Files with the same bytes are
the same without decoding; the others are decoded here (8-bit grey, RGB or
RGBA PNGs without interlacing, as Qt writes them), no library needed.
"""
import os
import struct
import sys
import zlib

_KANALLAR = {0: 1, 2: 3, 4: 2, 6: 4}


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def png_oku(yol):
    """(width, height, rows as bytes of RGBA-or-fewer channels, channels)."""
    with open(yol, "rb") as f:
        veri = f.read()
    if veri[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    i, idat = 8, []
    genislik = yukseklik = kanal = None
    while i < len(veri):
        (uzunluk,) = struct.unpack(">I", veri[i:i + 4])
        tur = veri[i + 4:i + 8]
        govde = veri[i + 8:i + 8 + uzunluk]
        i += 12 + uzunluk
        if tur == b"IHDR":
            genislik, yukseklik, derinlik, renk, _, _, aralikli = struct.unpack(">IIBBBBB", govde)
            if derinlik != 8 or renk not in _KANALLAR or aralikli:
                raise ValueError("unsupported PNG (depth %d, colour %d, interlace %d)" % (derinlik, renk, aralikli))
            kanal = _KANALLAR[renk]
        elif tur == b"IDAT":
            idat.append(govde)
        elif tur == b"IEND":
            break
    ham = zlib.decompress(b"".join(idat))
    satir_boyu = genislik * kanal
    satirlar, onceki = [], bytearray(satir_boyu)
    for y in range(yukseklik):
        bas = y * (satir_boyu + 1)
        filtre = ham[bas]
        satir = bytearray(ham[bas + 1:bas + 1 + satir_boyu])
        if filtre == 1:
            for x in range(kanal, satir_boyu):
                satir[x] = (satir[x] + satir[x - kanal]) & 0xFF
        elif filtre == 2:
            for x in range(satir_boyu):
                satir[x] = (satir[x] + onceki[x]) & 0xFF
        elif filtre == 3:
            for x in range(satir_boyu):
                sol = satir[x - kanal] if x >= kanal else 0
                satir[x] = (satir[x] + ((sol + onceki[x]) >> 1)) & 0xFF
        elif filtre == 4:
            for x in range(satir_boyu):
                sol = satir[x - kanal] if x >= kanal else 0
                sol_ust = onceki[x - kanal] if x >= kanal else 0
                satir[x] = (satir[x] + _paeth(sol, onceki[x], sol_ust)) & 0xFF
        satirlar.append(bytes(satir))
        onceki = satir
    return genislik, yukseklik, satirlar, kanal


def farkli_piksel(a, b):
    """Differing pixels of two decoded pictures of the same size and channels."""
    _, _, satirlar_a, kanal = a
    fark = 0
    for sa, sb in zip(satirlar_a, b[2]):
        if sa == sb:
            continue
        for x in range(0, len(sa), kanal):
            if sa[x:x + kanal] != sb[x:x + kanal]:
                fark += 1
    return fark


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    once, sonra = argv[1], argv[2]
    adlar = sorted({n for d in (once, sonra) for n in os.listdir(d) if n.endswith(".png")})
    farkli = 0
    for ad in adlar:
        ya, yb = os.path.join(once, ad), os.path.join(sonra, ad)
        if not os.path.exists(ya) or not os.path.exists(yb):
            print("%-44s only in %s" % (ad, once if os.path.exists(ya) else sonra))
            farkli += 1
            continue
        with open(ya, "rb") as fa, open(yb, "rb") as fb:
            if fa.read() == fb.read():
                continue
        a, b = png_oku(ya), png_oku(yb)
        if (a[0], a[1]) != (b[0], b[1]):
            print("%-44s size %dx%d vs %dx%d" % (ad, a[0], a[1], b[0], b[1]))
            farkli += 1
            continue
        if a[3] != b[3]:
            # Other channels: compare as RGBA is not needed here; say so.
            print("%-44s channels %d vs %d" % (ad, a[3], b[3]))
            farkli += 1
            continue
        n = farkli_piksel(a, b)
        if n:
            print("%-44s %d pixels differ (%.3f%%)" % (ad, n, 100.0 * n / (a[0] * a[1])))
            farkli += 1
    print("%d of %d pictures differ" % (farkli, len(adlar)))
    return 0 if farkli == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
