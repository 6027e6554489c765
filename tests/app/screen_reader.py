#!/usr/bin/python3
"""The program as a screen reader meets it, over AT-SPI: the pitch slider says its panel's value
with the unit ("1,00 mm"), and when it moves, the reader is told and reads the new value; the
formula pictures say their formula in words, the covered notes are not reported as showing, and
the guide reads as text with its pictures' alternative texts.

Run inside tests/support/screen-reader-session.sh: screen_reader.py PROGRAM"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} not found over AT-SPI")


def program(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == name:
            return app
    return None


def descendant(root, role, name):
    open_ = [root]
    while open_:
        node = open_.pop()
        try:
            if node.get_role_name() == role and node.get_name() == name:
                return node
            open_.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        except GLib.Error:
            continue
    return None


def check(what, actual, expected):
    if actual != expected:
        sys.exit(f"FAIL: {what}: {actual!r}, expected {expected!r}")
    print(f"PASS: {what}: {actual!r}")


def main():
    binary = sys.argv[1]
    tirafon = subprocess.Popen([binary])
    try:
        app = wait_for("the program", lambda: program("tirafon"))
        # A window manager would give the window the focus; here xdotool does.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "TIRAFON", "windowfocus", "--sync"],
                       check=True, timeout=20)
        # Alt+3 opens the coil page, as a keyboard user does.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+3"], check=True, timeout=20)
        pitch = wait_for("the pitch slider", lambda: descendant(app, "slider", "Abstand"))

        check("pitch value as spoken", pitch.get_description(), "1,00 mm")
        check("pitch position", pitch.get_current_value(), 100.0)

        told = []
        listener = Atspi.EventListener.new(lambda event: told.append((event.type, event.source.get_name())))
        listener.register("object:property-change:accessible-description")
        listener.register("object:property-change:accessible-value")

        # The reader moves the focus to the slider; the user presses the right arrow key.
        check("focus taken", pitch.grab_focus(), True)
        subprocess.run(["xdotool", "key", "Right"], check=True, timeout=20)
        end = time.monotonic() + 10
        while time.monotonic() < end and ("object:property-change:accessible-description", "Abstand") not in told:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.05)
        check("reader told the pitch's value changed",
              ("object:property-change:accessible-description", "Abstand") in told, True)
        check("pitch value as spoken after the move", pitch.get_description(), "1,01 mm")
        check("pitch position after the move", pitch.get_current_value(), 101.0)
        induct = descendant(app, "label", "Induktivität")
        check("inductance's accuracy", induct.get_description().startswith("Abweichung vom exakten Wert"), True)

        # The formulas page: its pictures are graphics that say their formula in words.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+4"], check=True, timeout=20)
        thomson = wait_for("the Thomson formula's picture", lambda: descendant(app, "image", "Thomsonsche Schwingungsformel"))
        check("Thomson's formula in words", thomson.get_description(), "f gleich 1 geteilt durch 2 Pi mal Wurzel aus L mal C")

        # The info page covers the notes strip: its boxes are not reported as showing.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+5"], check=True, timeout=20)
        wait_for("the info page",
                 lambda: descendant(app, "label", "Eine kurze Bedienungsanleitung liegt dem Programm bei:"))
        note = descendant(app, "text", "Notiz 1")
        check("covered note box showing", note is not None and note.get_state_set().contains(Atspi.StateType.SHOWING), False)

        # The guide, read as text: no marks between table cells, the pictures by their alternative texts.
        subprocess.run(["xdotool", "key", "F1"], check=True, timeout=20)
        guide = wait_for("the guide", lambda: descendant(app, "text", "Kurzanleitung"))
        read = Atspi.Text.get_text(guide, 0, Atspi.Text.get_character_count(guide))
        check("Qt's marks in the guide's text", [m for m in ("\ufdd0", "\ufdd1", "\ufffc") if m in read], [])
        check("the first screenshot by its alternative text", "Spulenseite" in read, True)
    finally:
        tirafon.terminate()
        tirafon.wait(timeout=20)


main()
