#include "view/pages/CircuitActions.h"

#include "common/UStandard.h"
#include "view/bind/Binding.h"
#include "view/pages/WishDialog.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QSlider>

namespace CircuitActions {

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// An entry of the panels' menus (below "Kopieren", see Widgets) with its shortcut, owned by the
// first panel.
QAction* entry(const QList<QLabel*>& panels, const char* name, const QString& caption, const QKeySequence& key)
{
    auto* action = new QAction(caption, panels.front());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut); // active while a panel, and so its page, is shown
    for (QLabel* panel : panels)
        panel->addAction(action);
    return action;
}

const char* carryName(Carry what)
{
    switch (what) {
    case Carry::Inductance:
        return "CarryInductance";
    case Carry::LeastCapacitance:
        return "CarryLeastCapacitance";
    case Carry::GreatestCapacitance:
        break;
    }
    return "CarryGreatestCapacitance";
}

// Told as a message, which a screen reader reads as it opens; window-modal and not blocking.
void tell(QWidget* window, const QString& line)
{
    auto* box = new QMessageBox(QMessageBox::Information, window->windowTitle(), line, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("CarryMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog); // decorated on Wayland too
    box->open();
}

} // namespace

void OfferCarry(Binding& b, QLabel* panel, Carry what, const QKeySequence& key)
{
    const QString caption = what == Carry::Inductance ? QStringLiteral("Induktivität in den Schwingkreis übernehmen")
                                                      : QStringLiteral("Kapazität in den Schwingkreis übernehmen");
    QAction* action = entry({panel}, carryName(what), caption, key);
    QObject::connect(action, &QAction::triggered, panel, [&b, panel, what] {
        const Carried carried = CarryToResonance(b.form, what);
        // As after a move by hand, the moved slider holds the focus.
        if (QSlider* moved = carried.moved ? b.sliders.value(&CarriedSlider(b.form, what)) : nullptr)
            moved->setFocus(Qt::OtherFocusReason);
        if (!carried.reached && !carried.line.empty())
            tell(panel->window(), text(carried.line) + QLatin1Char('.'));
    });
}

void OfferTuningRange(Binding& b, const QList<QLabel*>& panels, const QKeySequence& key)
{
    QAction* action = entry(panels, "ShowTuningRange", QStringLiteral("Abstimmbereich im Schwingkreis zeigen"), key);
    action->setCheckable(true);
    action->setChecked(TuningRangeShown(b.form));
    QObject::connect(action, &QAction::triggered, panels.front(), [&b](bool shown) { ShowTuningRange(b.form, shown); });
}

void OfferBandInductance(Binding& b, QLabel* panel, const QKeySequence& key)
{
    QAction* action = entry({panel}, "InductanceForBand", QStringLiteral("Induktivität für Band …"), key);
    // Only with a tuning range shown; the frequency panel follows every change of the page.
    auto follow = [&b, action] { action->setEnabled(TuningRangeShown(b.form)); };
    follow();
    b.form.resonance.skFPanel.Watch(follow);
    QObject::connect(action, &QAction::triggered, panel, [&b, panel] {
        OpenWishDialog(b, panel->window(),
                       {{"Induktivität für Band",
                         "Band (oder Bereich, z. B. 3" + b.form.Format.separator + "5 … 3" + b.form.Format.separator +
                             "8 MHz):",
                         {}},
                        BandChoices(b.form.Format.separator),
                        [&b](const std::string& typed) { return InductanceForBand(b.form, typed); },
                        [&b]() -> const Slider& { return b.form.resonance.skLTrack; }});
    });
}

void OfferTurnsForCircuit(Binding& b, const QList<QLabel*>& panels, const QKeySequence& key)
{
    QAction* action = entry(panels, "TurnsForCircuit", QStringLiteral("Windungszahl für diese Induktivität"), key);
    QWidget* window = panels.front();
    QObject::connect(action, &QAction::triggered, window, [&b, window] {
        const WishQuestion question = TurnsForCircuit(b.form); // on the coil page now
        OpenWishDialog(b, window->window(),
                       {question,
                        {},
                        [&b](const std::string& typed) { return Grant(b.form, Wish::TurnsForInductance, typed); },
                        [&b]() -> const Slider& { return MovedSlider(b.form, Wish::TurnsForInductance); }});
    });
}

} // namespace CircuitActions
