#!/usr/bin/env python3
"""Looks at and pokes an X display (Xvfb) for scripts/reposo, through Xlib, XTest and XDamage.

  pantalla-x.py foto ARCHIVO.png        the whole screen as a PNG
  pantalla-x.py clic X Y                a left click at the screen point
  pantalla-x.py danos SEGUNDOS          how often the screen is drawn on: damage rectangles and
                                        bursts of them (one burst is one write of a window)
"""
import ctypes
import ctypes.util
import os
import select
import struct
import sys
import time
import zlib

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def abrir():
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("pantalla-x: cannot open display " + os.environ.get("DISPLAY", "(unset)"))
    return dpy


def foto(ruta):
    dpy = abrir()
    pantalla = x11.XDefaultScreen(dpy)
    w, h = x11.XDisplayWidth(dpy, pantalla), x11.XDisplayHeight(dpy, pantalla)
    img = ctypes.cast(x11.XGetImage(dpy, x11.XDefaultRootWindow(dpy), 0, 0, w, h, 0xFFFFFFFF, 2),
                      ctypes.POINTER(XImage)).contents
    if img.bits_per_pixel != 32:
        sys.exit("pantalla-x: only 32-bit screens")
    crudo = ctypes.string_at(img.data, img.bytes_per_line * h)
    filas = bytearray()
    for y in range(h):
        fila = crudo[y * img.bytes_per_line: y * img.bytes_per_line + 4 * w]
        filas.append(0)
        # BGRX in memory to RGB.
        rgb = bytearray(3 * w)
        rgb[0::3], rgb[1::3], rgb[2::3] = fila[2::4], fila[1::4], fila[0::4]
        filas += rgb

    def trozo(tipo, datos):
        return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos))

    with open(ruta, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                trozo(b"IDAT", zlib.compress(bytes(filas), 6)) + trozo(b"IEND", b""))


def clic(x, y):
    dpy = abrir()
    xtst.XTestFakeMotionEvent(dpy, -1, x, y, 0)
    x11.XSync(dpy, 0)
    time.sleep(0.1)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    x11.XSync(dpy, 0)
    time.sleep(0.05)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    x11.XSync(dpy, 0)


def danos(segundos):
    dpy = abrir()
    evento, error = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(dpy, ctypes.byref(evento), ctypes.byref(error)):
        sys.exit("pantalla-x: the display has no damage extension")
    # Raw rectangles: one event for every drawing request that touches the screen.
    xdamage.XDamageCreate(dpy, x11.XDefaultRootWindow(dpy), 0)
    x11.XFlush(dpy)
    buffer = ctypes.create_string_buffer(192)
    fd = x11.XConnectionNumber(dpy)
    fin = time.monotonic() + segundos
    rectangulos, rafagas, ultimo = 0, 0, -1.0
    while True:
        resta = fin - time.monotonic()
        if resta <= 0:
            break
        if not x11.XPending(dpy):
            select.select([fd], [], [], resta)
        while x11.XPending(dpy):
            x11.XNextEvent(dpy, buffer)
            tipo = struct.unpack_from("i", buffer.raw)[0]
            if tipo == evento.value:
                ahora = time.monotonic()
                if ahora < fin:
                    rectangulos += 1
                    if ahora - ultimo > 0.004:
                        rafagas += 1
                    ultimo = ahora
    print(f"{rectangulos} {rafagas}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "foto":
        foto(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "clic":
        clic(int(sys.argv[2]), int(sys.argv[3]))
    elif len(sys.argv) == 3 and sys.argv[1] == "danos":
        danos(float(sys.argv[2]))
    else:
        sys.exit(__doc__)
