"""The real program on a real X server, used as a person does and read as a screen reader reads it.

Input goes through the X server's XTEST extension (pointer moves, button presses, the wheel, key
presses), so it meets the window's focus, the keyboard and the event queue as a user's does. What
the window shows is read back over the accessibility bus (AT-SPI), never from inside the program.
Run by run.sh, which provides the private X server and D-Bus session.

    x_session.py PROGRAM random   a random session; TIRAFON_SEED=<n> replays one
    x_session.py PROGRAM focus    the focus scenarios: fast hands after a page switch
"""

import ctypes
import os
import random
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import rules  # noqa: E402

# scenarios.py imports this file by its name; run as a script it is __main__, and one module
# must stay one module (one Failure class).
sys.modules.setdefault("x_session", sys.modules[__name__])

ACTIONS_PER_RUN = 800


class Failure(Exception):
    pass


# ---- input ----------------------------------------------------------------------------------------

class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


ClientMessage, StructureNotifyMask = 33, 1 << 17


class Input:
    """Mouse and keyboard through XTEST. Every fake event is counted."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.tst = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            raise Failure("no X display")
        vp, ul = ctypes.c_void_p, ctypes.c_ulong
        for name, args in [("XSync", [vp, ctypes.c_int]), ("XFlush", [vp]), ("XDefaultRootWindow", [vp]),
                           ("XStringToKeysym", [ctypes.c_char_p]), ("XKeysymToKeycode", [vp, ul]),
                           ("XInternAtom", [vp, ctypes.c_char_p, ctypes.c_int]),
                           ("XSelectInput", [vp, ul, ctypes.c_long]), ("XPending", [vp]),
                           ("XNextEvent", [vp, ctypes.c_void_p]), ("XSendEvent", [vp, ul, ctypes.c_int, ctypes.c_long, vp]),
                           ("XQueryTree", [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ul),
                                           ctypes.POINTER(ctypes.POINTER(ul)), ctypes.POINTER(ctypes.c_uint)]),
                           ("XFetchName", [vp, ul, ctypes.POINTER(ctypes.c_char_p)])]:
            getattr(self.x, name).argtypes = args
        for name in ("XDefaultRootWindow", "XStringToKeysym", "XInternAtom"):
            getattr(self.x, name).restype = ul
        for name, args in [("XTestFakeMotionEvent", [vp, ctypes.c_int, ctypes.c_int, ctypes.c_int, ul]),
                           ("XTestFakeButtonEvent", [vp, ctypes.c_uint, ctypes.c_int, ul]),
                           ("XTestFakeKeyEvent", [vp, ctypes.c_uint, ctypes.c_int, ul])]:
            getattr(self.tst, name).argtypes = args
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, self.root, StructureNotifyMask)  # where ping replies arrive
        self.wm_protocols = self.x.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        self.ping_atom = self.x.XInternAtom(self.dpy, b"_NET_WM_PING", 0)
        self.window = None
        self.events = 0
        self.token = 0

    def find_window(self, title):
        root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.x.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count))
        for i in range(count.value):
            name = ctypes.c_char_p()
            if self.x.XFetchName(self.dpy, children[i], ctypes.byref(name)) and name.value == title.encode():
                self.window = children[i]
        return self.window

    def settle(self):
        """Waits until the program has handled every event sent so far: it answers a window
        manager's ping only after the events queued before it."""
        self.token += 1
        ev = XClientMessageEvent(type=ClientMessage, window=self.window, message_type=self.wm_protocols, format=32)
        ev.data[0], ev.data[1], ev.data[2] = self.ping_atom, self.token, self.window
        self.x.XSendEvent(self.dpy, self.window, 0, 0, ctypes.byref(ev))
        self.x.XFlush(self.dpy)
        deadline = time.monotonic() + 10
        buf = XEvent()
        while time.monotonic() < deadline:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(buf))
                if buf.type == ClientMessage:
                    reply = ctypes.cast(ctypes.byref(buf), ctypes.POINTER(XClientMessageEvent)).contents
                    if reply.data[0] == self.ping_atom and reply.data[1] == self.token:
                        return
            time.sleep(0.0005)
        raise Failure("the program answers no ping: it hangs")

    def move(self, x, y):
        self.tst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.events += 1

    def button(self, number, down):
        self.tst.XTestFakeButtonEvent(self.dpy, number, down, 0)
        self.events += 1

    def click(self, x, y, number=1):
        self.move(x, y)
        self.button(number, True)
        self.button(number, False)

    def key(self, keysym, down):
        code = self.x.XKeysymToKeycode(self.dpy, self.x.XStringToKeysym(keysym.encode()))
        self.tst.XTestFakeKeyEvent(self.dpy, code, down, 0)
        self.events += 1

    def press(self, keysym, *modifiers):
        for m in modifiers:
            self.key(m, True)
        self.key(keysym, True)
        self.key(keysym, False)
        for m in reversed(modifiers):
            self.key(m, False)

    def type_text(self, text):
        for ch in text:
            if ch.isupper():
                self.press(ch.lower(), "Shift_L")
            else:
                self.press({" ": "space"}.get(ch, ch))


# ---- reading the window ---------------------------------------------------------------------------

PAGES = {"Induktivität von einlagigen Zylinderspulen": "spule",
         "Resonanzfrequenz eines Schwingkreises": "schwingkreis",
         "Einstellbereich von Drehkondensatoren": "drehko"}
NAVIGATION = ["Schwingkreis", "Drehkondensator", "Spule", "Formeln", "Info"]  # Alt+1 .. Alt+5
NAV_PAGE = {"Schwingkreis": "schwingkreis", "Drehkondensator": "drehko", "Spule": "spule", "Formeln": "formeln",
            "Info": "info"}
NOTES = ["Notiz 1", "Notiz 2", "Notiz 3", "Notiz 4"]
SLIDERS = {"spule": ["Windungszahl", "Abstand", "Länge", "Durchmesser"], "schwingkreis": ["Kapazität", "Induktivität"],
           "drehko": ["Min. Kapazität", "Max. Kapazität", "C1", "C2"]}
STEPS = {"spule": ["Windungszahl", "Abstand", "Länge", "Durchmesser"], "schwingkreis": ["Kapazität", "Induktivität"],
         "drehko": ["C1", "C2"]}
RANGES = {"schwingkreis": ["Kapazitätsbereich 60 pF", "Kapazitätsbereich 600 pF", "Induktivitätsbereich 10 µH",
                           "Induktivitätsbereich 100 µH", "Induktivitätsbereich 1 mH"],
          "drehko": ["C1-Bereich 200 pF", "C1-Bereich 2 nF", "C2-Bereich 50 pF", "C2-Bereich 500 pF"], "spule": []}
RADIOS = {"spule": ["fester Windungsabstand", "feste Spulenlänge", "Ewald Lorbeck: Das Spulenbuch",
                    "Bernd Dahmke: Große Elektronik-Formelsammlung"], "schwingkreis": [], "drehko": []}

S = Atspi.StateType
MESSAGE_ROLES = (Atspi.Role.ALERT, Atspi.Role.DIALOG)


class Window:
    """The program's accessible tree: controls found by page, role and accessible name."""

    def __init__(self, program):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                   LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        self.process = subprocess.Popen([program], env=env)
        self.app = None
        deadline = time.monotonic() + 30
        while self.app is None and time.monotonic() < deadline:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                child = desktop.get_child_at_index(i)
                if child is not None and child.get_process_id() == self.process.pid:
                    self.app = child
            time.sleep(0.05)
        if self.app is None:
            raise Failure("the program did not appear on the accessibility bus")
        # Every read asks the program; a cache kept from its events could miss a change it never
        # announced, and what the window says now is what is tested.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.controls = {}
        self.discover()

    def discover(self):
        """Finds every control there is now; pages not built yet have none."""
        self.controls = {}
        self.fresh = True

        def walk(node, page):
            role = node.get_role()
            name = node.get_name()
            if role == Atspi.Role.LABEL and name in PAGES:
                page[0] = PAGES[name]
            kids = [node.get_child_at_index(i) for i in range(node.get_child_count())]
            for kid in kids:
                if kid is None:
                    continue
                if role == Atspi.Role.LAYERED_PANE:  # the notebook: each child is a page
                    found = [None]
                    start = len(pending)
                    walk(kid, found)
                    for entry in pending[start:]:
                        entry[0] = found[0]
                else:
                    walk(kid, page)
            pending.append([page[0], role, name, node])

        pending = []
        window = self.main()
        walk(window, [None])
        for page, role, name, node in pending:
            if role == Atspi.Role.LABEL and "Text" in node.get_interfaces():
                self.controls[(page, "panel", name)] = node
            elif role == Atspi.Role.SLIDER:
                self.controls[(page, "slider", name)] = node
            elif role == Atspi.Role.PUSH_BUTTON:
                self.controls[(page, "button", name)] = node
            elif role in (Atspi.Role.CHECK_BOX, Atspi.Role.TOGGLE_BUTTON):
                self.controls[(page, "latch", name)] = node
            elif role == Atspi.Role.RADIO_BUTTON:
                self.controls[(page, "radio", name)] = node
            elif role in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
                self.controls[(page, "note", name)] = node

    def main(self):
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and child.get_name() == "  TIRAFON" and child.get_role() not in MESSAGE_ROLES:
                return child
        raise Failure("no main window")

    def dialogs(self):
        """The fault messages that are open."""
        found = []
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and child.get_role() in MESSAGE_ROLES and child.get_state_set().contains(S.SHOWING):
                found.append(child)
        return found

    def get(self, page, kind, name):
        node = self.controls.get((page, kind, name))
        if node is None and not self.fresh:
            self.discover()
            node = self.controls.get((page, kind, name))
        return node

    def invalidate(self):
        """A page may have been built: look again when a control is missing."""
        self.fresh = False

    @staticmethod
    def centre(node):
        e = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        return e.x + e.width // 2, e.y + e.height // 2, e

    @staticmethod
    def value(node):
        return int(round(Atspi.Value.get_current_value(node)))

    @staticmethod
    def text(node):
        return Atspi.Text.get_text(node, 0, -1)

    @staticmethod
    def state(node, s):
        return node.get_state_set().contains(s)

    def shown_page(self):
        for page in PAGES.values():
            panels = [k for k in self.controls if k[0] == page and k[1] == "slider"]
            if panels and self.state(self.controls[panels[0]], S.SHOWING):
                return page
        for name in NAVIGATION:
            node = self.get(None, "latch", name)
            if node is not None and self.state(node, S.CHECKED):
                return NAV_PAGE[name]
        return "eingang"

    def focused(self):
        """The accessible name of the control that holds the keyboard focus, or None."""
        for (page, kind, name), node in self.controls.items():
            if kind in ("slider", "radio", "note") and self.state(node, S.FOCUSED):
                return name
        return None


# ---- the session ----------------------------------------------------------------------------------

class Session:
    def __init__(self, program, seed):
        self.rng = random.Random(seed)
        self.seed = seed
        self.input = Input()
        self.win = Window(program)
        deadline = time.monotonic() + 10
        while not self.input.find_window("  TIRAFON") and time.monotonic() < deadline:
            time.sleep(0.05)
        if not self.input.window:
            raise Failure("no window on the X server")
        self.coil = rules.Coil()
        self.coil_warning_known = True
        self.notes = {n: "" for n in NOTES}
        self.last_focus = None
        self.recent = []
        self.actions = 0
        self.faults = 0
        # The pointer over the banner's empty middle: the window is activated without touching a control.
        self.input.click(400, 20)
        self.input.settle()

    # -- what the rules give, against what is shown
    def log(self, text):
        self.recent.append(text)
        del self.recent[:-25]

    def fail(self, what):
        c = self.coil
        shown = {}
        for name in ("Windungszahl", "Abstand", "Länge", "Durchmesser", "Induktivität"):
            node = self.win.controls.get(("spule", "panel", name))
            shown[name] = self.win.text(node) if node is not None else None
        what += "\nthe coil panels show %s; by the rules %s" % (shown, c.texts)
        raise Failure("seed %d (TIRAFON_SEED=%d), action %d: %s\nthe coil by the rules: %d turns, pitch %r, length %r, "
                      "diameter %r, %s, method %d\nlast actions, oldest first:\n  %s"
                      % (self.seed, self.seed, self.actions, what, c.anz, c.abst, c.lng, c.diam,
                         "fixed length" if c.fixed_length else "fixed pitch", c.method, "\n  ".join(self.recent)))

    def positions(self, page):
        return {name: self.win.value(self.win.get(page, "slider", name)) for name in SLIDERS[page]
                if self.win.get(page, "slider", name) is not None}

    def latched(self, page, names):
        down = [n for n in names if self.win.get(page, "latch", n) is not None and
                self.win.state(self.win.get(page, "latch", n), S.CHECKED)]
        return down

    def expected(self, page):
        if page == "spule":
            return dict(self.coil.texts)
        p = self.positions(page)
        if len(p) < len(SLIDERS[page]):
            return {}
        if page == "drehko":
            down = self.latched(page, RANGES[page])
            if p["Min. Kapazität"] > p["Max. Kapazität"]:
                self.fail("the capacitor's minimum stands above its maximum")
            return rules.varcap_texts(p["Min. Kapazität"], p["Max. Kapazität"], p["C1"], p["C2"],
                                      "C1-Bereich 2 nF" in down, "C2-Bereich 500 pF" in down)
        down = self.latched(page, RANGES[page])
        c = [d[len("Kapazitätsbereich "):] for d in down if d.startswith("Kapazitätsbereich")]
        l_ = [d[len("Induktivitätsbereich "):] for d in down if d.startswith("Induktivitätsbereich")]
        if len(c) != 1 or len(l_) != 1:
            self.fail("range buttons latched: %s" % down)
        return rules.resonance_texts(p["Kapazität"], p["Induktivität"], c[0], l_[0])

    def check(self, pages=("spule", "schwingkreis", "drehko")):
        """Every panel of every page built so far shows what the rules give; with a fault message
        shown nowhere."""
        for page in pages:
            want = self.expected(page)
            for name, text in want.items():
                node = self.win.get(page, "panel", name)
                if node is None:
                    continue
                shown = self.win.text(node)
                if shown != text:
                    self.fail("%s: panel %s shows %r, the rules give %r" % (page, name, shown, text))
            if page == "spule" and self.win.get(page, "slider", "Windungszahl") is not None:
                if self.positions(page) != self.coil.position:
                    self.fail("coil sliders stand at %s, the rules give %s" % (self.positions(page), self.coil.position))
                # Whether the warning shows can be read only while its page does.
                warning = self.win.get(page, "panel", "Warnung")
                if self.coil_warning_known and warning is not None and self.win.shown_page() == page:
                    shown = self.win.state(warning, S.SHOWING)
                    if shown != self.coil.warning:
                        self.fail("the warning is %s" % ("shown" if shown else "hidden"))
        for name in NOTES:
            node = self.win.get(None, "note", name)
            if node is not None and self.win.text(node) != self.notes[name]:
                self.fail("%s holds %r, typed was %r" % (name, self.win.text(node), self.notes[name]))

    # -- following the coil
    def follow_coil(self, operated=None):
        """Feeds the coil's rules with the slider move the user made: the slider the pointer
        operated, or else the one the keys went to. Any other coil slider that stands elsewhere
        than the rules put it is a fault."""
        page = "spule"
        if self.win.get(page, "slider", "Windungszahl") is None:
            return
        now = self.positions(page)
        focus = self.win.focused()
        if focus is None and self.win.dialogs():
            # The fault message took the focus from the slider the keys went to.
            focus = self.last_focus
        self.last_focus = focus
        moved = operated or focus
        if moved in now and now[moved] != self.coil.position[moved]:
            v = now[moved]
            self.log("  %s moved to %d" % (moved, v))
            self.coil_call(lambda: self.coil.user_move(moved, v))
        for name, v in now.items():
            if v != self.coil.position[name]:
                self.fail("%s moved to %d, which the user did not operate, or the rules put it at %d"
                          % (name, v, self.coil.position[name]))

    def coil_call(self, handler):
        try:
            handler()
            self.coil_warning_known = True
            self.pending_fault = None
        except rules.Fault as fault:
            self.pending_fault = str(fault)
            self.coil_warning_known = False

    def after(self, what):
        """After an action: the fault message the rules call for, closed with its OK button, and
        every panel as the rules give it."""
        self.input.settle()
        boxes = self.win.dialogs()
        if self.pending_fault and not boxes:
            self.fail("no fault message, the rules give %r" % self.pending_fault)
        if boxes and not self.pending_fault:
            self.fail("a fault message the rules do not give")
        if boxes:
            self.faults += 1
            box = boxes[0]
            texts = []

            def collect(node):
                for i in range(node.get_child_count()):
                    kid = node.get_child_at_index(i)
                    if kid is None:
                        continue
                    texts.append((kid.get_role(), kid.get_name(), kid))
                    collect(kid)

            collect(box)
            if not any(self.pending_fault in (n or "") or ("Text" in k.get_interfaces() and
                       self.pending_fault in self.win.text(k)) for r, n, k in texts):
                self.fail("the fault message does not say %r" % self.pending_fault)
            ok = [k for r, n, k in texts if r == Atspi.Role.PUSH_BUTTON]
            if not ok:
                self.fail("the fault message has no button")
            # Every panel agrees with the state while the message is still open, and after.
            self.check()
            x, y, _ = self.win.centre(ok[0])
            self.log("close the fault message %r" % self.pending_fault)
            self.input.click(x, y)
            self.input.settle()
            if self.win.dialogs():
                self.fail("the fault message stays after its button was clicked")
            # Without a window manager nobody gives the window back its activation when the message
            # goes; a desktop's would, and the keys go to the slider focused before.
            if not self.win.state(self.win.main(), S.ACTIVE):
                self.log("click on the banner: the window is active again")
                self.input.click(400, 20)
                self.input.settle()
        self.pending_fault = None
        self.check()

    # -- actions
    def act(self):
        page = self.win.shown_page()
        roll = self.rng.random()
        if page not in SLIDERS or roll < 0.06:
            return self.navigate()
        if roll < 0.10:
            return self.type_note()
        kinds = [self.slider_click, self.slider_drag, self.key, self.key, self.key, self.wheel, self.step]
        if RANGES[page]:
            kinds.append(self.range_button)
        if RADIOS[page]:
            kinds.append(self.radio)
        return self.rng.choice(kinds)(page)

    def navigate(self):
        name = self.rng.choice(NAVIGATION)
        node = self.win.get(None, "latch", name)
        if self.rng.random() < 0.5:
            self.log("Alt+%d (%s)" % (NAVIGATION.index(name) + 1, name))
            self.input.press(str(NAVIGATION.index(name) + 1), "Alt_L")
            self.shortcut_done(node)
        else:
            self.log("click %s" % name)
            x, y, _ = self.win.centre(node)
            self.input.click(x, y)
        self.input.settle()
        self.win.invalidate()
        if self.win.shown_page() != NAV_PAGE[name]:
            self.fail("%s opened %s" % (name, self.win.shown_page()))
        focus = self.win.focused()
        if focus and self.win.get(NAV_PAGE[name], "slider", focus) is not None:
            self.fail("the slider %s holds the focus after a page switch" % focus)
        self.after(name)

    def shortcut_done(self, node):
        """The shortcut presses the button at once and clicks it a moment later (Qt's animated
        click): waits until the button is latched and up again."""
        self.input.settle()
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            states = node.get_state_set()
            if states.contains(S.CHECKED) and not states.contains(S.PRESSED):
                return
            time.sleep(0.01)
            self.input.settle()
        self.fail("the navigation button stays pressed")

    def slider_click(self, page):
        name = self.rng.choice(SLIDERS[page])
        x, y, e = self.win.centre(self.win.get(page, "slider", name))
        x = e.x + 2 + self.rng.randrange(max(e.width - 4, 1))
        self.log("click on slider %s at x %d" % (name, x - e.x))
        self.input.click(x, y)
        self.input.settle()
        self.follow_coil(name)
        self.after(name)

    def slider_drag(self, page):
        name = self.rng.choice(SLIDERS[page])
        node = self.win.get(page, "slider", name)
        x, y, e = self.win.centre(node)
        lo, hi = Atspi.Value.get_minimum_value(node), Atspi.Value.get_maximum_value(node)
        v = Atspi.Value.get_current_value(node)
        # Where the thumb stands; a press beside it pages instead, which is a user's move as well.
        thumb = e.x + 8 + (v - lo) / (hi - lo) * (e.width - 16)
        self.log("drag slider %s from %d" % (name, v))
        self.input.move(thumb, y)
        self.input.button(1, True)
        self.input.settle()
        self.follow_coil(name)
        for _ in range(self.rng.randrange(1, 4)):
            tx = e.x - 20 + self.rng.randrange(e.width + 40)
            self.input.move(tx, y + self.rng.randrange(-3, 4))
            self.input.settle()
            self.follow_coil(name)
            if self.win.dialogs():
                break
        self.input.button(1, False)
        self.input.settle()
        self.follow_coil(name)
        self.after(name)

    def key(self, page):
        keysym = self.rng.choice(["Left", "Right", "Up", "Down", "Prior", "Next", "Home", "End", "Tab"])
        self.last_focus = self.win.focused()
        self.log("key %s (focus on %s)" % (keysym, self.last_focus))
        self.input.press(keysym)
        self.input.settle()
        focus = self.win.focused()
        if focus in RADIOS[page]:
            self.follow_radios(page)
        self.follow_coil()
        self.after(keysym)

    def wheel(self, page):
        name = self.rng.choice(SLIDERS[page])
        x, y, e = self.win.centre(self.win.get(page, "slider", name))
        button = self.rng.choice([4, 5])
        self.log("wheel %s on %s" % ("up" if button == 4 else "down", name))
        self.input.move(e.x + self.rng.randrange(e.width), y)
        for _ in range(self.rng.randrange(1, 3)):
            self.input.button(button, True)
            self.input.button(button, False)
            self.input.settle()
            self.follow_coil(name)
            if self.win.dialogs():
                break
        self.after(name)

    def step(self, page):
        name = self.rng.choice(STEPS[page])
        direction = self.rng.choice([-1, 1])
        button = self.win.get(page, "button", name + (" verringern" if direction < 0 else " erhöhen"))
        x, y, _ = self.win.centre(button)
        self.log("step %s %+d" % (name, direction))
        self.input.click(x, y)
        if page == "spule":
            self.coil_call(lambda: self.coil.step(name, direction))
        self.after(name)

    def range_button(self, page):
        name = self.rng.choice(RANGES[page])
        x, y, _ = self.win.centre(self.win.get(page, "latch", name))
        self.log("click %s" % name)
        self.input.click(x, y)
        self.after(name)

    def radio(self, page):
        name = self.rng.choice(RADIOS[page])
        x, y, e = self.win.centre(self.win.get(page, "radio", name))
        self.log("click %s" % name)
        self.input.click(e.x + 8, y)
        self.input.settle()
        self.choose(name)
        self.after(name)

    def choose(self, name):
        items = RADIOS["spule"]
        if name in items[:2]:
            self.coil.choose_mode(name == items[1])
        else:
            self.coil_call(lambda: self.coil.choose_method(items.index(name) - 2))

    def follow_radios(self, page):
        for name in RADIOS[page]:
            node = self.win.get(page, "radio", name)
            on = self.win.state(node, S.CHECKED)
            items = RADIOS["spule"]
            was = (self.coil.fixed_length == (name == items[1])) if name in items[:2] else \
                (self.coil.method == items.index(name) - 2)
            if on and not was:
                self.log("  %s chosen by key" % name)
                self.choose(name)

    def type_note(self):
        name = self.rng.choice(NOTES)
        node = self.win.get(None, "note", name)
        if not self.win.state(node, S.SHOWING):
            return self.navigate()
        x, y, _ = self.win.centre(node)
        text = "".join(self.rng.choice("abcxyzABC0123456789 ") for _ in range(self.rng.randrange(1, 6)))
        self.log("type %r into %s" % (text, name))
        self.input.click(x, y)
        self.input.press("End")
        self.input.type_text(text)
        self.notes[name] += text
        self.after(name)

    def run(self, count):
        self.pending_fault = None
        self.check()
        while self.actions < count:
            self.actions += 1
            self.act()
            # Now and then a stretch of extreme coil moves, where derived values and faults are.
            if self.rng.random() < 0.01:
                self.extremes()

    def extremes(self):
        """Ends of the coil's tracks, mode swaps and step buttons: where derived values grow
        without bound and the arithmetic faults."""
        if self.win.shown_page() != "spule":
            self.log("click Spule")
            x, y, _ = self.win.centre(self.win.get(None, "latch", "Spule"))
            self.input.click(x, y)
            self.input.settle()
            self.win.invalidate()
            self.after("Spule")
        modes, methods = RADIOS["spule"][:2], RADIOS["spule"][2:]
        if self.rng.random() < 0.5:
            # Fixed length at 2 turns makes the pitch 50 x the length, fixed pitch at 200 turns the
            # length 2 x the pitch: 100-fold a round, past every int, up to the end of double.
            self.slider_end("Abstand", "End")
            for _ in range(self.rng.randrange(1, 12)):
                for mode, end in ((modes[1], "Home"), (modes[0], "End")):
                    self.radio_named(mode)
                    self.slider_end("Windungszahl", end)
            return
        for _ in range(self.rng.randrange(10, 40)):
            what = self.rng.random()
            if what < 0.3:
                self.radio_named(self.rng.choice(modes))
            elif what < 0.4:
                self.radio_named(self.rng.choice(methods))
            elif what < 0.8:
                self.slider_end(self.rng.choice(SLIDERS["spule"][:3]), self.rng.choice(["Home", "End"]))
            else:
                self.step("spule")

    def slider_end(self, name, keysym):
        """Focuses a coil slider by a click on its thumb, then Home or End."""
        self.actions += 1
        node = self.win.get("spule", "slider", name)
        x, y, e = self.win.centre(node)
        lo, hi = Atspi.Value.get_minimum_value(node), Atspi.Value.get_maximum_value(node)
        v = Atspi.Value.get_current_value(node)
        self.log("click on the thumb of %s, then %s" % (name, keysym))
        self.input.click(e.x + 8 + (v - lo) / (hi - lo) * (e.width - 16), y)
        self.input.settle()
        self.follow_coil(name)
        self.after(name)
        self.last_focus = self.win.focused()
        if self.last_focus == name:
            self.input.press(keysym)
            self.input.settle()
            self.follow_coil()
            self.after(keysym)

    def radio_named(self, name):
        self.actions += 1
        x, y, e = self.win.centre(self.win.get("spule", "radio", name))
        self.log("click %s" % name)
        self.input.click(e.x + 8, y)
        self.input.settle()
        self.choose(name)
        self.after(name)

    def close(self):
        self.win.process.terminate()
        try:
            self.win.process.wait(5)
        except subprocess.TimeoutExpired:
            self.win.process.kill()


def main():
    program, mode = sys.argv[1], sys.argv[2]
    seed = int(os.environ["TIRAFON_SEED"], 0) if os.environ.get("TIRAFON_SEED") else random.SystemRandom().randrange(2**32)
    print("X session seed %d (replay with TIRAFON_SEED=%d)" % (seed, seed), flush=True)
    session = Session(program, seed)
    try:
        if mode == "random":
            session.run(ACTIONS_PER_RUN)
            print("%d actions, %d X events, %d fault messages closed" % (session.actions, session.input.events,
                                                                        session.faults))
        else:
            import scenarios
            scenarios.run_all(session)
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        session.close()
        return 1
    session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
