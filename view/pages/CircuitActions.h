#pragma once
// The chain between the pages (window/TunedCircuit.h) as entries of the value panels' menus, each
// with a shortcut that works while its panel, and so its page, is shown: carry a value to the
// resonance page, show the capacitor's tuning range there, find the inductance for a band, and the
// turns for that inductance. Only the entries exist until one is chosen.

#include "window/TunedCircuit.h"

#include <QList>

class QKeySequence;
class QLabel;
struct Binding;

namespace CircuitActions {

// "Induktivität in den Schwingkreis übernehmen", "Kapazität in den Schwingkreis übernehmen"; where
// the value lies beyond the resonance page's reach, a message names the nearest value set.
void OfferCarry(Binding& b, QLabel* panel, Carry what, const QKeySequence& key);
// "Abstimmbereich im Schwingkreis zeigen", ticked while the range is shown, on each of `panels`.
void OfferTuningRange(Binding& b, const QList<QLabel*>& panels, const QKeySequence& key);
// "Induktivität für Band …", while a tuning range is shown: a dialog offering today's bands, or a
// typed range.
void OfferBandInductance(Binding& b, QLabel* panel, const QKeySequence& key);
// "Windungszahl für diese Induktivität": the coil page's turns wish, starting from the resonance
// page's inductance, on each of `panels`.
void OfferTurnsForCircuit(Binding& b, const QList<QLabel*>& panels, const QKeySequence& key);

} // namespace CircuitActions
