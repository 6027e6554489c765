#!/usr/bin/python3
"""Gives the X display's root window the free area a desktop's panels leave (_NET_WORKAREA), as a
window manager would: work-area.py X Y WIDTH HEIGHT, on $DISPLAY."""

import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
area = (ctypes.c_long * 4)(*(int(v) for v in sys.argv[1:5]))  # format 32 is passed as longs
x11.XChangeProperty(display, x11.XDefaultRootWindow(display), x11.XInternAtom(display, b"_NET_WORKAREA", 0),
                    x11.XInternAtom(display, b"CARDINAL", 0), 32, 0, area, 4)  # 0: PropModeReplace
x11.XCloseDisplay(display)
