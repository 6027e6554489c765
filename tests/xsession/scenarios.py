"""Fast hands after a page switch, through the X server: each scenario does what a user did when
the fault was seen, and fails with what the window did instead."""

import time

from gi.repository import Atspi, GLib

from x_session import S, Failure


class FocusLog:
    """Every control that announces it took the focus, as a screen reader hears it."""

    def __init__(self):
        self.names = []
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:state-changed:focused")

    def heard(self, event):
        if event.detail1 == 1 and event.source is not None:
            self.names.append(event.source.get_name())

    def pump(self, seconds):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.005)


def open_page(s, button):
    nav = s.win.get(None, "latch", button)
    x, y, _ = s.win.centre(nav)
    s.input.click(x, y)
    s.input.settle()
    s.win.invalidate()
    return nav


def click_thumb(s, slider):
    """A click on the thumb focuses the slider without moving it."""
    _, y, e = s.win.centre(slider)
    lo, hi = Atspi.Value.get_minimum_value(slider), Atspi.Value.get_maximum_value(slider)
    v = Atspi.Value.get_current_value(slider)
    s.input.click(e.x + 8 + (v - lo) / (hi - lo) * (e.width - 16), y)


def alt_then_click_keeps_the_clicked_slider(s):
    """On the capacitor page, Alt+2 and at once a click on the thumb of the maximum's slider: the
    click came after the user's switch, so End must then move that slider."""
    nav = open_page(s, "Drehkondensator")
    slider = s.win.get("drehko", "slider", "Max. Kapazität")
    hi = Atspi.Value.get_maximum_value(slider)
    s.input.press("2", "Alt_L")
    click_thumb(s, slider)
    s.shortcut_done(nav)
    focus = s.win.focused()
    s.input.press("End")
    s.input.settle()
    value = Atspi.Value.get_current_value(slider)
    for _ in range(20):  # a moment for the key to arrive, as the eye gives it
        if value == hi:
            return
        time.sleep(0.02)
        value = Atspi.Value.get_current_value(slider)
    raise Failure("Alt+2, then at once a click on the slider \"Max. Kapazität\": after the page switch the "
                  "focus is on %r, and End left the slider at %d" % (focus, value))


def alt_switch_moves_the_focus_once(s):
    """A slider of the resonance page holds the focus; Alt+3 opens the coil page. The focus moves
    once, to where it ends (the window): no control the user never chose may announce it."""
    open_page(s, "Schwingkreis")
    click_thumb(s, s.win.get("schwingkreis", "slider", "Kapazität"))
    s.input.settle()
    log = FocusLog()
    log.pump(0.2)
    log.names.clear()
    s.input.press("3", "Alt_L")
    s.shortcut_done(s.win.get(None, "latch", "Spule"))
    log.pump(0.3)
    passed = [n for n in log.names if n != "  TIRAFON"]
    if passed:
        raise Failure("Alt+3 with \"Kapazität\" focused: the focus passed through %s before it settled on %r"
                      % (", ".join(repr(n) for n in passed), log.names[-1]))


def run_all(session):
    failures = []
    for scenario in (alt_switch_moves_the_focus_once, alt_then_click_keeps_the_clicked_slider):
        try:
            scenario(session)
            print("passed:", scenario.__name__, flush=True)
        except Failure as failure:
            failures.append("%s: %s" % (scenario.__name__, failure))
    if failures:
        raise Failure("\n".join(failures))
