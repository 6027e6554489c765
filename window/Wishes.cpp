#include "window/Wishes.h"

#include "common/UStandard.h"

namespace {

const TunedSlider& tuned(Wish wish)
{
    return wish == Wish::CapacitanceForFrequency ? CapacitanceSlider : InductanceSlider;
}

std::string nearest(const std::string& value, const std::string& where)
{
    return "Nächster erreichbarer Wert: " + value + " bei " + where;
}

WishAnswer turnsForInductance(WindowModel& form, std::string_view typed)
{
    const std::string& separator = form.Format.separator;
    std::optional<double> wanted = ReadInductance(typed, separator);
    if (!wanted)
        return {false, false,
                "Bitte die Induktivität als positive Zahl in uH eingeben, z. B. 200 oder 0" + separator + "5."};
    CoilCalculator& c = form.coil;
    std::optional<TurnsWish> turns = TurnsForInductance(c, *wanted);
    if (!turns)
        return {false, false, "Keine Windungszahl ergibt hier eine Induktivität."};
    if (!form.Deliver([&] { c.AnzTrack.Move(turns->turns); }))
        return {true, true, {}};
    if (turns->reached)
        return {true, true, {}};
    return {true, false, nearest(SingleSpaced(c.InduktPanel.Caption()), std::to_string(c.Anz) + " Windungen")};
}

WishAnswer sliderForFrequency(WindowModel& form, Wish wish, std::string_view typed)
{
    const std::string& separator = form.Format.separator;
    std::optional<double> wanted = ReadFrequency(typed, separator);
    if (!wanted)
        return {false, false, "Bitte eine Frequenz eingeben, z. B. 1" + separator + "5 MHz, 530 kHz oder 530 (kHz)."};
    ResonanceCalculator& r = form.resonance;
    const TunedSlider& slider = tuned(wish);
    const std::optional<RangeWish> found = PositionForFrequency(r, slider, *wanted);
    if (!found)
        return {false, false,
                wish == Wish::CapacitanceForFrequency ? "Keine Kapazität ergibt hier eine Frequenz."
                                                      : "Keine Induktivität ergibt hier eine Frequenz."};
    // The range is latched and the slider moved in one action, as the search tried them.
    if (!SetTunedSlider(form, slider, found->range, found->position))
        return {true, true, {}};
    if (found->reached)
        return {true, true, {}};
    return {true, false, nearest(SingleSpaced(r.skFPanel.Caption()), SingleSpaced((r.*slider.panel).Caption()))};
}

} // namespace

WishQuestion Question(const WindowModel& form, Wish wish)
{
    const std::string prompt = "Gewünschte Frequenz (in kHz oder MHz):";
    const std::string frequency = SingleSpaced(form.resonance.skFPanel.Caption());
    switch (wish) {
    case Wish::TurnsForInductance:
        return {"Windungszahl für Induktivität", "Gewünschte Induktivität in uH:",
                form.coil.Indukt ? FormatFixed(*form.coil.Indukt, 2, form.Format.separator) : std::string()};
    case Wish::CapacitanceForFrequency:
        return {"Kapazität für Frequenz", prompt, frequency};
    case Wish::InductanceForFrequency:
        break;
    }
    return {"Induktivität für Frequenz", prompt, frequency};
}

WishAnswer Grant(WindowModel& form, Wish wish, std::string_view typed)
{
    if (wish == Wish::TurnsForInductance)
        return turnsForInductance(form, typed);
    return sliderForFrequency(form, wish, typed);
}

Slider& MovedSlider(WindowModel& form, Wish wish)
{
    if (wish == Wish::TurnsForInductance)
        return form.coil.AnzTrack;
    return form.resonance.*tuned(wish).slider;
}

bool SetTunedSlider(WindowModel& form, const TunedSlider& slider, GroupButton ResonanceCalculator::*range, int position)
{
    // The range is latched and the slider moved in one action: a fault would leave neither half.
    ResonanceCalculator& r = form.resonance;
    return form.Deliver([&] {
        (r.*range).Click();
        (r.*slider.slider).Move(position);
    });
}
