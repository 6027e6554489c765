#!/usr/bin/python3
"""A screen reader's standard D-Bus call on the program's accessible objects: Properties.GetAll, as
readers and test tools built on zbus send it, must not end the program, which then still answers
Properties.Get.

Run inside tests/support/screen-reader-session.sh: properties_getall.py PROGRAM"""

import subprocess
import sys
import time

from gi.repository import Gio, GLib

ROOT = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"


def call(bus, name, path, interface, method, args, reply="(v)"):
    return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None)


def name_of(bus, name, path=ROOT):
    return call(bus, name, path, PROPERTIES, "Get", GLib.Variant("(ss)", (ACCESSIBLE, "Name"))).unpack()[0]


def check(what, actual, expected):
    if actual != expected:
        sys.exit(f"FAIL: {what}: {actual!r}, expected {expected!r}")
    print(f"PASS: {what}: {actual!r}")


def program_on(bus, seconds=20):
    """The program's connection on the accessibility bus, found by its root's name."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        names = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames",
                     None, "(as)").unpack()[0]
        for name in names:
            if not name.startswith(":"):
                continue
            try:
                if name_of(bus, name) == "tirafon":
                    return name
            except GLib.Error:
                continue
        time.sleep(0.1)
    sys.exit("FAIL: the program did not appear on the accessibility bus")


def main():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)").unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    tirafon = subprocess.Popen([sys.argv[1]])
    try:
        name = program_on(bus)
        # Once at the application's root, once at a child object (its first window).
        child = call(bus, name, ROOT, ACCESSIBLE, "GetChildAtIndex", GLib.Variant("(i)", (0,)), "((so))").unpack()[0]
        for path in (ROOT, child[1]):
            try:
                call(bus, name, path, PROPERTIES, "GetAll", GLib.Variant("(s)", (ACCESSIBLE,)), None)
                print(f"PASS: GetAll at {path} answered")
            except GLib.Error as error:
                print(f"PASS: GetAll at {path} answered with an error: {error.message}")
            check(f"the program still runs after GetAll at {path}", tirafon.poll(), None)
        check("Get still answers", name_of(bus, name), "tirafon")
        check("Get still answers at the window", name_of(bus, name, child[1]).strip(), "TIRAFON")
    finally:
        if tirafon.poll() is None:
            tirafon.terminate()
        code = tirafon.wait(timeout=20)
    check("the program ended as it was asked to", code, -15)


main()
