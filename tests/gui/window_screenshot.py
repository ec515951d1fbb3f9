#!/usr/bin/env python3
"""Takes docs/window.png from the real kelvo window under Xvfb.

Starts Xvfb with its screen kept in a file, opens MODEL in kelvo, turns to the
3-D view with its tool button, picks a steel roof beam, moves the "Frame
Properties" window beside the building and saves the main window's part of
the screen as a PNG. The mouse is driven through the XTEST extension (libXtst),
so kelvo sees the same events a user makes. Tool-button positions are those of
Qt's default style at 96 dpi with the window at the top left, as Xvfb without
a window manager places it.

usage: window_screenshot.py KELVO MODEL OUT.png
"""
import ctypes
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# The first display number from 97 on that no other X server holds.
DISPLAY = ":%d" % next(n for n in range(97, 200) if not os.path.exists("/tmp/.X%d-lock" % n))
WINDOW = (1116, 739)
BUTTONS = {"view3d": (199, 36), "select": (428, 36)}
ROOF_BEAM = (0, 94, 31)  # colour of the fourth frame section, the steel beam EW310


class Screen:
    """The Xvfb frame buffer, an XWD file: header, colour map, then BGRX pixels."""

    def __init__(self, path):
        self.path = path

    def grab(self):
        data = open(self.path, "rb").read()
        header = struct.unpack(">25I", data[:100])
        self.width, self.height, self.stride = header[4], header[5], header[12]
        self.data, self.offset = data, header[0] + header[19] * 12

    def pixel(self, x, y):
        at = self.offset + y * self.stride + x * 4
        b, g, r = self.data[at], self.data[at + 1], self.data[at + 2]
        return r, g, b

    def save_png(self, out, width, height):
        rows = bytearray()
        for y in range(height):
            rows.append(0)
            for x in range(width):
                rows += bytes(self.pixel(x, y))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(out, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" +
                    chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


class Mouse:
    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.display = ctypes.c_void_p(self.x11.XOpenDisplay(DISPLAY.encode()))

    def _flush(self, pause=0.05):
        self.x11.XFlush(self.display)
        time.sleep(pause)

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self._flush()

    def button(self, pressed, number=1):
        self.xtst.XTestFakeButtonEvent(self.display, number, int(pressed), 0)
        self._flush()

    def click(self, x, y):
        self.move(x, y)
        self.button(True)
        self.button(False)
        time.sleep(0.3)

    def move_window(self, title, x, y):
        """Moves the top-level window of that title (no window manager is there to do it)."""
        x11, d = self.x11, self.display
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        root = x11.XDefaultRootWindow(d)
        root_ret, parent_ret = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        x11.XQueryTree(d, ctypes.c_ulong(root), ctypes.byref(root_ret), ctypes.byref(parent_ret),
                       ctypes.byref(children), ctypes.byref(count))
        for i in range(count.value):
            name = ctypes.c_char_p()
            if x11.XFetchName(d, ctypes.c_ulong(children[i]), ctypes.byref(name)) and name.value:
                if name.value.decode(errors="replace") == title:
                    x11.XMoveWindow(d, ctypes.c_ulong(children[i]), x, y)
                    self._flush(0.5)
                    return True
        return False


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    kelvo, model, out = sys.argv[1:]
    with tempfile.TemporaryDirectory() as fbdir:
        xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1280x800x24", "-fbdir", fbdir,
                                 "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        app = None
        try:
            time.sleep(1.5)
            # Settings (Recent Files) in the scratch folder, not the user's.
            env = dict(os.environ, DISPLAY=DISPLAY, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=fbdir)
            app = subprocess.Popen([kelvo, model], env=env, stderr=subprocess.DEVNULL)
            time.sleep(2.5)
            mouse, screen = Mouse(), Screen(os.path.join(fbdir, "Xvfb_screen0"))
            mouse.click(*BUTTONS["view3d"])
            mouse.click(*BUTTONS["select"])
            screen.grab()
            beam = [(x, y) for y in range(60, WINDOW[1] - 30) for x in range(10, WINDOW[0] - 10)
                    if screen.pixel(x, y) == ROOF_BEAM]
            if not beam:
                sys.exit("no roof beam on the screen")
            # The beam line runs over two frames; a quarter of the way along is
            # the middle of one of them.
            first, last = min(beam), max(beam)
            mouse.click(first[0] + (last[0] - first[0]) // 4, first[1] + (last[1] - first[1]) // 4)
            if not mouse.move_window("Frame Properties", 780, 110):
                sys.exit("the pick did not open Frame Properties")
            screen.grab()
            screen.save_png(out, *WINDOW)
        finally:
            if app:
                app.terminate()
                app.wait()
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
