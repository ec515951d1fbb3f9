#!/usr/bin/env python3
"""Takes docs/section-window.png, docs/material-window.png,
docs/analysis-window.png and docs/recorder-window.png from the real kelvo
windows under Xvfb.

Opens MODEL in kelvo, presses the tool buttons of the four windows one after
the other with XTEST mouse clicks, moves each window to the top left and
saves its part of the screen. Tool-button positions are those of Qt's default
style at 96 dpi, as in window_screenshot.py, whose screen and mouse this
script borrows.

usage: settings_windows_screenshot.py KELVO MODEL OUTDIR
"""
import ctypes
import os
import subprocess
import sys
import tempfile
import time

import window_screenshot as shot

shot.DISPLAY = ":96"
# Title, tool button, file.
WINDOWS = [
    ("Frame Section (Nonlinear BeamColumn)", (51, 36), "section-window.png"),
    ("Material Data", (78, 36), "material-window.png"),
    ("Analysis Setting", (441, 36), "analysis-window.png"),
    ("Recorder Setting", (468, 36), "recorder-window.png"),
]
PLACE = (20, 20)


class Geometry(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("x", "y", "width", "height", "border_width",
                                                  "depth", "visual", "root", "cls",
                                                  "bit_gravity", "win_gravity", "backing_store",
                                                  "backing_planes", "backing_pixel",
                                                  "save_under", "colormaps", "map_installed",
                                                  "map_state")] + [("pad", ctypes.c_char * 64)]


def window_size(mouse, title):
    x11, d = mouse.x11, mouse.display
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
                w, h = ctypes.c_uint(), ctypes.c_uint()
                x, y, b, dep = ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(), ctypes.c_uint()
                x11.XGetGeometry(d, ctypes.c_ulong(children[i]), ctypes.byref(root_ret),
                                 ctypes.byref(x), ctypes.byref(y), ctypes.byref(w), ctypes.byref(h),
                                 ctypes.byref(b), ctypes.byref(dep))
                return w.value, h.value
    return None


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    kelvo, model, outdir = sys.argv[1:]
    with tempfile.TemporaryDirectory() as fbdir:
        xvfb = subprocess.Popen(["Xvfb", shot.DISPLAY, "-screen", "0", "1280x800x24", "-fbdir",
                                 fbdir, "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        app = None
        try:
            time.sleep(1.5)
            env = dict(os.environ, DISPLAY=shot.DISPLAY, QT_QPA_PLATFORM="xcb")
            app = subprocess.Popen([kelvo, model], env=env, stderr=subprocess.DEVNULL)
            time.sleep(2.5)
            mouse = shot.Mouse()
            screen = shot.Screen(os.path.join(fbdir, "Xvfb_screen0"))
            for title, button, name in WINDOWS:
                mouse.click(*button)
                time.sleep(0.8)
                if not mouse.move_window(title, *PLACE):
                    sys.exit("no window '%s' came up" % title)
                size = window_size(mouse, title)
                time.sleep(0.5)
                screen.grab()
                # save_png takes the top-left part of the screen: start at the window.
                screen.offset += PLACE[1] * screen.stride + PLACE[0] * 4
                screen.save_png(os.path.join(outdir, name), *size)
                print("wrote", name, "%dx%d" % size)
                # Out of the way of the next tool button.
                mouse.move_window(title, 1400, 900)
        finally:
            if app:
                app.kill()
            xvfb.kill()


if __name__ == "__main__":
    main()
