"""What the calculator pages must show, from what a user can read off the window.

The capacitor and resonance pages follow from their slider positions and latched range buttons.
The coil page keeps derived values that no slider shows (a length of 1000 mm while its slider
rests at 200), so it is followed here action by action: `Coil` holds the coil's state and applies
its handlers as the window's rules give them, fed with the moves the test made and saw.
"""

import math

SEPARATOR = ","  # the session runs under a German locale


class Fault(Exception):
    """An arithmetic fault: the handler stops where it happened and the window reports it."""


def format_fixed(value, digits):
    """Fixed-point text: 18 significant digits, halves away from zero on the digit string, at
    most 12 significant digits, no "-0", scientific past 12 integer digits (also by a carry), with
    the 12 digits kept."""
    text = "%.17e" % abs(value)
    mantissa = text[0] + text[2:19]
    exponent = int(text[20:])
    keep = min(exponent + 1 + digits, 12)
    kept = "0" + (mantissa[:keep] if keep > 0 else "")
    first_dropped = mantissa[keep] if keep >= 0 else "0"
    last_weight = exponent + 1 - keep
    if first_dropped >= "5":
        kept = str(int(kept) + 1).rjust(len(kept), "0")
    kept = kept.lstrip("0")
    if not kept:
        return "0" + (SEPARATOR + "0" * digits if digits > 0 else "")
    if last_weight >= 0:
        integer, decimals = kept + "0" * last_weight, ""
    else:
        places = -last_weight
        kept = kept.rjust(places + 1, "0")
        integer, decimals = kept[:-places], kept[-places:]
    if len(integer) > 12:  # kept: the 12 digits, or 1 and 12 zeros after a carry
        return ("-" if value < 0 else "") + kept[0] + SEPARATOR + kept[1:12] + "e%+03d" % (len(integer) - 1)
    decimals = decimals.ljust(digits, "0")
    return ("-" if value < 0 else "") + integer + (SEPARATOR + decimals if digits > 0 else "")


def round_half_even(x):
    if x != x or abs(x) == float("inf") or abs(round(x)) > 2**31 - 1:
        raise Fault("Gleitkommaüberlauf")
    return int(round(x))  # Python rounds exact halves to the even neighbour


def divide(a, b):
    if b == 0:
        raise Fault("Division durch Null")
    return a / b


def checked(x):
    if x != x or abs(x) == float("inf"):
        raise Fault("Gleitkommaüberlauf")
    return x


# ---- capacitor and resonance pages: from slider positions and latched buttons -------------------

def varcap_texts(c_min, c_max, ser, par, ser2, par2):
    """ser, par: slider positions; ser2, par2: the "2 nF" / "500 pF" buttons latched."""
    c_ser = ser * 10 if ser2 else ser
    c_par = par * 5 if par2 else par / 2
    lo = c_min * c_ser / (c_min + c_ser) + c_par
    hi = c_max * c_ser / (c_max + c_ser) + c_par
    ser_text = format_fixed(c_ser / 1000, 2) + "  nF" if c_ser >= 1000 else format_fixed(c_ser, 0) + "  pF"
    return {"Min. Kapazität": format_fixed(c_min, 0) + "  pF", "Max. Kapazität": format_fixed(c_max, 0) + "  pF",
            "C1": ser_text, "C2": format_fixed(c_par, 1) + "  pF",
            "Min. Kapazität gesamt": format_fixed(lo, 1) + "  pF",
            "Max. Kapazität gesamt": format_fixed(hi, 1) + "  pF",
            "Differenz": format_fixed(hi - lo, 1) + "  pF"}


def resonance_texts(c_pos, l_pos, c_range, l_range):
    """c_range: "60 pF" or "600 pF" latched; l_range: "10 µH", "100 µH" or "1 mH"."""
    c = c_pos / 10 if c_range == "60 pF" else c_pos
    l_scale, l_digits = {"10 µH": (100, 2), "100 µH": (10, 1), "1 mH": (1, 0)}[l_range]
    l = l_pos / l_scale
    f = 159 / math.sqrt(l * c)
    f_text = format_fixed(f, 2) + "  MHz" if f >= 1 else format_fixed(f * 1000, 0) + "  kHz"
    return {"Kapazität": format_fixed(c, 1 if c_range == "60 pF" else 0) + "  pF",
            "Induktivität": format_fixed(l, l_digits) + "  uH", "Frequenz": f_text}


# ---- the coil page: state and handlers ----------------------------------------------------------

K_TABLE = [1.0, 0.7, 0.5, 0.41, 0.35, 0.3]
BOUNDS = {"Windungszahl": (2, 200), "Abstand": (30, 500), "Länge": (5, 200), "Durchmesser": (5, 100)}
FIELD = {"Windungszahl": "anz", "Abstand": "abst", "Länge": "lng", "Durchmesser": "diam"}


def correction_factor(d, l):
    if not l > 0 or not d > 0:
        return 0
    r = d / l
    if r >= 10:
        return 0.2
    if r >= 5:
        return 0.3 - (r - 5) * 0.1 / 5
    i = int(r)
    return K_TABLE[i] + (r - i) * (K_TABLE[i + 1] - K_TABLE[i])


class Coil:
    def __init__(self):
        self.anz, self.abst, self.lng, self.diam = 10, 100.0, 10.0, 10.0
        self.position = {"Windungszahl": 10, "Abstand": 100, "Länge": 10, "Durchmesser": 10}
        self.fixed_length = False
        self.method = 0
        self.texts = {}
        self.warning = False
        self.show()

    def show_stored(self):
        self.texts["Windungszahl"] = str(self.anz)
        self.texts["Abstand"] = format_fixed(self.abst / 100, 2) + "  mm"
        self.texts["Länge"] = format_fixed(self.lng, 0) + "  mm"
        self.texts["Durchmesser"] = format_fixed(self.diam, 0) + "  mm"
        try:  # the warning too, where the stored d/l gives it
            self.warning = divide(self.diam, self.lng) > (30 if self.method == 1 else 5)
        except Fault:
            pass

    def show(self):
        """Writes the panels in order; a fault in the inductance leaves it and the warning as
        they were."""
        self.show_stored()
        n, d, l = self.anz, self.diam, self.lng
        top = 9.87 * d * d * n * n  # beyond the range of double: inf, as in C++
        if self.method == 1:
            self.warning = divide(d, l) > 30
            q = divide(0.45 * d, l) + 1 - divide(divide(0.003 * d * d, l), l)
            if not q > 0:  # from d/l = 152.2 on the closed form has no value
                self.texts["Induktivität"] = "—"
                return
            inductance = divide(divide(top, l), q) / 10000
        else:
            self.warning = divide(d, l) > 5
            inductance = divide(top, l) * correction_factor(d, l) / 10000
        self.texts["Induktivität"] = format_fixed(checked(inductance), 2) + "  uH"

    def set_position(self, slider, v, user=False):
        """A move within the slider's bounds: the handler stores the position, and couples only
        when the move is the user's."""
        lo, hi = BOUNDS[slider]
        v = min(max(v, lo), hi)
        if v != self.position[slider]:
            self.position[slider] = v
            setattr(self, FIELD[slider], v)
            if user:
                self.refresh(slider)

    def couple_from_anz(self):
        if self.fixed_length:
            self.abst = checked(divide(self.lng * 100, self.anz))
            self.set_position("Abstand", round_half_even(self.abst))
        else:
            self.lng = checked(self.anz * self.abst / 100)
            self.set_position("Länge", round_half_even(self.lng))
        self.show()

    def couple_from_abst(self):
        if self.fixed_length:
            self.anz = round_half_even(divide(self.lng * 100, self.abst))
            self.set_position("Windungszahl", self.anz)
        else:
            self.lng = checked(self.abst * self.anz / 100)
            self.set_position("Länge", round_half_even(self.lng))
        self.show()

    def couple_from_lng(self):
        if self.fixed_length:
            self.abst = checked(divide(self.lng * 100, self.anz))
            self.set_position("Abstand", round_half_even(self.abst))
        else:
            self.anz = round_half_even(divide(self.lng * 100, self.abst))
            self.set_position("Windungszahl", self.anz)
        self.show()

    def refresh(self, slider):
        """A fault in the coupling stops it, but the panels of the stored values follow them."""
        try:
            {"Windungszahl": self.couple_from_anz, "Abstand": self.couple_from_abst,
             "Länge": self.couple_from_lng, "Durchmesser": self.show}[slider]()
        except Fault:
            self.show_stored()
            raise

    def user_move(self, slider, v):
        """The user moved a slider."""
        self.position[slider] = v
        setattr(self, FIELD[slider], v)
        self.refresh(slider)

    def step(self, slider, direction):
        """A step button: the user's move of the slider by one, then always couple and refresh."""
        self.set_position(slider, self.position[slider] + direction, user=True)
        self.refresh(slider)

    def choose_mode(self, fixed_length):
        self.fixed_length = fixed_length

    def choose_method(self, method):
        self.method = method
        self.show()
