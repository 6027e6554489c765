#!/usr/bin/python3
"""Calls a careless or hostile screen reader sends to the program's accessible objects over the
accessibility bus: every method the objects offer (by their own introspection), without its
arguments, with arguments of the wrong type and with too many; indexes and offsets out of range
(a child at ChildCount, at -1, at the largest int); Properties calls of every shape. None of them
may end the program, which afterwards still answers.

  bus_calls.py PROGRAM calls   the objects: the root, a slider, a value panel, a note box, both
                               scroll areas (navigation bar, formulas page)
  bus_calls.py PROGRAM race N  N starts, each sent GetAll and argument-less calls from the moment
                               the program's name appears on the bus

Run inside tests/support/screen-reader-session.sh."""

import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

PREFIX = "/org/a11y/atspi/accessible/"
ROOT = PREFIX + "root"
ATSPI = "org.a11y.atspi."
ACCESSIBLE = ATSPI + "Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
BIG = 2**31 - 1

# A value of each basic type, and for each one of another type (sent where the first belongs).
SAMPLE = {"i": 0, "u": 0, "n": 0, "q": 0, "x": 0, "t": 0, "y": 0, "d": 0.0, "b": False, "s": "",
          "o": "/", "v": GLib.Variant("s", "")}
WRONG = {"i": "s", "u": "s", "n": "s", "q": "s", "x": "s", "t": "s", "y": "s", "d": "s", "b": "s",
         "s": "i", "o": "i", "v": "i"}


def bus_of_session():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)


def fail(text):
    sys.exit(f"FAIL: {text}")


class Program:
    def __init__(self, binary, bus):
        self.bus = bus
        self.before = set(self.names())
        self.process = subprocess.Popen([binary])
        self.name = None

    def names(self):
        return self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "ListNames", None, GLib.VariantType("(as)"), Gio.DBusCallFlags.NONE, 5000,
                                  None).unpack()[0]

    def new_names(self):
        return [n for n in self.names() if n.startswith(":") and n not in self.before and n != self.bus.get_unique_name()]

    def send(self, path, interface, method, args=None, reply=None, name=None):
        """The reply's values, or the error's text."""
        try:
            answer = self.bus.call_sync(name or self.name, path, interface, method, args,
                                        GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)
            return answer.unpack() if answer is not None else ()
        except GLib.Error as error:
            return error.message

    def running(self):
        return self.process.poll() is None

    def find(self, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            for name in self.new_names():
                pid = self.send("/org/freedesktop/DBus", "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                GLib.Variant("(s)", (name,)), "(u)", "org.freedesktop.DBus")
                if pid == (self.process.pid,) and self.send(ROOT, ACCESSIBLE, "GetRoleName", None, "(s)",
                                                             name) == ("application",):
                    self.name = name
                    return
            time.sleep(0.05)
        fail("the program did not appear on the accessibility bus")

    def stop(self):
        if self.running():
            self.process.terminate()
        return self.process.wait(timeout=20)

    # The accessible tree, read as a screen reader reads it.
    def children(self, path):
        found = self.send(path, ACCESSIBLE, "GetChildren", None, "(a(so))")
        return [] if isinstance(found, str) else [p for _, p in found[0]]

    def describe(self, path):
        role = self.send(path, ACCESSIBLE, "GetRoleName", None, "(s)")
        name = self.send(path, PROPERTIES, "Get", GLib.Variant("(ss)", (ACCESSIBLE, "Name")), "(v)")
        return (role[0] if isinstance(role, tuple) else "", name[0] if isinstance(name, tuple) else "")

    def walk(self):
        open_, seen = [ROOT], []
        while open_:
            path = open_.pop()
            seen.append((path,) + self.describe(path))
            open_.extend(self.children(path))
        return seen

    def press(self, name):
        for path, role, spoken in self.walk():
            if role in ("push button", "check box") and spoken == name:
                self.send(path, ATSPI + "Action", "DoAction", GLib.Variant("(i)", (0,)), "(b)")
                return
        fail(f"no button {name!r}")


def methods(program, path):
    """(interface, method, in-signature as a list of types) of every method the object introspects."""
    xml = program.send(path, "org.freedesktop.DBus.Introspectable", "Introspect", None, "(s)")
    if isinstance(xml, str):
        fail(f"{path} does not introspect: {xml}")
    for interface in ElementTree.fromstring(xml[0]).iter("interface"):
        if interface.get("name").startswith(ATSPI):
            for method in interface.iter("method"):
                yield (interface.get("name"), method.get("name"),
                       [a.get("type") for a in method.iter("arg") if a.get("direction", "in") == "in"])


def value(kind):
    return GLib.Variant(kind, SAMPLE[kind]) if kind == "v" else SAMPLE[kind]


def bodies(method, types, count):
    """Argument lists of the wrong shape for a method taking `types`, then its index cases (the
    child count only for a child's index: as an action's index it would press a button)."""
    yield "no arguments", None
    yield "one extra argument", ("".join(types) + "s", [-1 if t == "i" else value(t) for t in types] + [""])
    for i, kind in enumerate(types):
        if kind in WRONG:
            wrong = types[:i] + [WRONG[kind]] + types[i + 1:]
            yield f"argument {i} as {WRONG[kind]}", ("".join(wrong), [value(t) for t in wrong])
    if any(t in ("i", "u") for t in types):
        for extreme in (-1, BIG, -BIG - 1) + ((count,) if method == "GetChildAtIndex" else ()):
            sent = [extreme if t == "i" else (extreme & 0xFFFFFFFF) if t == "u" else value(t) for t in types]
            yield f"indexes {sent}", ("".join(types), sent)


def property_calls():
    yield "Get without arguments", "Get", None
    yield "Get with an interface only", "Get", GLib.Variant("(s)", (ACCESSIBLE,))
    yield "Get with numbers", "Get", GLib.Variant("(ii)", (1, 2))
    yield "Get with an extra argument", "Get", GLib.Variant("(sss)", (ACCESSIBLE, "Name", ""))
    yield "GetAll", "GetAll", GLib.Variant("(s)", (ACCESSIBLE,))
    yield "GetAll without arguments", "GetAll", None
    yield "Set without a value", "Set", GLib.Variant("(ss)", (ACCESSIBLE, "Name"))
    yield "Set", "Set", GLib.Variant("(ssv)", (ACCESSIBLE, "Name", GLib.Variant("s", "x")))
    yield "Set without arguments", "Set", None


def hammer(program, label, path):
    """Every wrong call on one object; returns how many were sent."""
    child_count = program.send(path, PROPERTIES, "Get", GLib.Variant("(ss)", (ACCESSIBLE, "ChildCount")), "(v)")
    count = child_count[0] if isinstance(child_count, tuple) else 0
    sent = 0
    calls = [(PROPERTIES, member, what, args) for what, member, args in property_calls()]
    for interface, method, types in methods(program, path):
        for what, body in bodies(method, types, count):
            args = None if body is None else GLib.Variant("(" + body[0] + ")", tuple(body[1]))
            calls.append((interface, method, what, args))
    for interface, method, what, args in calls:
        program.send(path, interface, method, args)
        sent += 1
        if not program.running():
            fail(f"{label}: {interface.rsplit('.', 1)[-1]}.{method}, {what}: the program ended "
                 f"({program.process.returncode})")
    return sent


def calls(binary):
    bus = bus_of_session()
    program = Program(binary, bus)
    try:
        program.find()
        total, done = 0, set()
        # Every object of two pages: the coil page (sliders, value panels) and the formulas page (a
        # scroll box), with the frame around them (the navigation bar's scroll area, the note boxes).
        for page, expected in (("Spule", [("slider", "Abstand"), ("label", "Induktivität"), ("text", "Notiz 1")]),
                               ("Formeln", [("graphic", "Formel nach Dahmke")])):
            program.press(page)
            tree = program.walk()
            for role, name in expected:
                if not any(r == role and n == name for _, r, n in tree):
                    fail(f"no {role} {name!r} on the page {page}")
            for path, role, name in tree:
                if path not in done:
                    done.add(path)
                    total += hammer(program, f"{role} {name!r}", path)
        answer = program.send(ROOT, ACCESSIBLE, "GetRoleName", None, "(s)")
        if answer != ("application",):
            fail(f"the program no longer answers: {answer!r}")
        print(f"PASS: {total} calls on {len(done)} objects answered or refused; the program still answers")
    finally:
        code = program.stop()
    if code != -15:
        fail(f"the program ended with {code}, not as it was asked to")


def race(binary, starts):
    bus = bus_of_session()
    crashed = 0
    for start in range(starts):
        program = Program(binary, bus)
        answered = False
        end = time.monotonic() + 20
        # From the first moment the name is there: GetAll and calls without their arguments, until
        # the program answers a proper call, and a moment beyond.
        while time.monotonic() < end and program.running() and not answered:
            for name in program.new_names():
                for _ in range(20):
                    program.send(ROOT, PROPERTIES, "GetAll", GLib.Variant("(s)", (ACCESSIBLE,)), name=name)
                    program.send(ROOT, ACCESSIBLE, "GetChildAtIndex", name=name)
                    program.send(ROOT, PROPERTIES, "Get", GLib.Variant("(s)", (ACCESSIBLE,)), name=name)
                if program.send(ROOT, ACCESSIBLE, "GetRoleName", None, "(s)", name) == ("application",):
                    answered = True
        time.sleep(0.2)
        alive = program.running()
        code = program.stop()
        if not alive or not answered:
            crashed += 1
            print(f"start {start + 1}: the program ended ({code})" if not alive else f"start {start + 1}: no answer")
    if crashed:
        fail(f"{crashed} of {starts} starts ended or never answered")
    print(f"PASS: {starts} of {starts} starts survived calls from the first moment")


if sys.argv[2] == "calls":
    calls(sys.argv[1])
else:
    race(sys.argv[1], int(sys.argv[3]))
