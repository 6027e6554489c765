#pragma once
// Inductance of a single-layer air-core coil. Lengths in mm, pitch in hundredths of a millimetre,
// inductance in microhenries. Turns, pitch and length are tied (length = turns x pitch); a change
// of one derives another according to the mode.

#include "common/UStandard.h"
#include "model/Controls.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The correction factor read off the nomogram at whole values of d/l = 0..5.
inline constexpr std::array<double, 6> KTable = {1.0, 0.7, 0.5, 0.41, 0.35, 0.3};

// K for diameter d and length l: the nomogram table between 0 and 5, a straight line down to 0.2
// at d/l = 10, then 0.2. 0 when d or l is not positive.
double CorrectionFactor(double d, double l);

// L in uH for N turns, d and l in mm. 9.87 stands for pi squared on purpose; /10000 turns the
// textbook cm-and-nH forms into mm and uH.
double InductanceByCorrectionFactor(int n, double d, double l);
double InductanceClosedForm(int n, double d, double l);

// Above this d/l the nomogram method is only a rough guess (the warning panel shows).
inline constexpr double NomogramLimit = 5.0;
// Above this d/l the closed form is no longer "good" by its own source (the warning shows); its
// denominator 1 + 0.45 d/l - 0.003 (d/l)^2 falls to 0 at d/l = 152.2, beyond which it has no value.
inline constexpr double ClosedFormLimit = 30.0;

// What the inductance panel shows where the method has no value.
inline constexpr std::string_view NoInductance = "—";

// The methods, by their index in QuellenRadio.
inline constexpr int NomogramMethod = 0, ClosedFormMethod = 1;

// What the page's texts and result are made from: the four quantities and the method.
struct CoilState {
    int Anz;
    double Abst, Lng, Diam;
    int method;
};

// The inductance of a coil by its method and whether the nomogram's warning belongs to it, as far
// as the arithmetic gets. A fault (a length of 0, an overflow) ends the computation where it
// happens, as it abandons the refresh there: what comes after it stays unknown.
struct CoilResult {
    std::optional<bool> warning;  // RatioWarningPanel shows; unknown when d/l itself faulted (length 0)
    std::optional<double> Indukt; // in uH, finite, not negative; none after a fault and where the
                                  // closed form's denominator is not positive (no fault then)
    std::string fault;            // the fault's message; empty when there was none
};
CoilResult CoilInductance(const CoilState& coil);

// The inductance's texts for a coil and the inductance shown with it: the panel (NoInductance
// without one), what a builder needs next (CoilBuilderText), and the description: how far to trust
// the value (DeviationText), then those figures. The page writes them, after a fault too, from its
// stored values and the inductance it keeps, so tooltip, spoken value and copy line agree.
struct InductanceTexts {
    std::string panel, figures, description;
};
InductanceTexts InductanceDisplay(const CoilState& coil, std::optional<double> Indukt, std::string_view separator);

// The panels' texts for a state, with the result they show. The inductance's texts are empty when
// the result faulted; otherwise they are InductanceDisplay's for the result.
struct CoilTexts {
    std::string AnzPanel, AbstPanel, LngPanel, DiamPanel, InduktPanel;
    CoilResult result;
    std::string InduktFigures, InduktDescription;
};
CoilTexts CoilDisplay(const CoilState& coil, std::string_view separator);

// The line Ctrl+C copies, made from the texts the panels show and the method's name, then the
// builder's figures: "Spule: N = 10, Abstand 1,00 mm, Länge 10 mm, Durchmesser 10 mm, L = 0,69 uH
// (Ewald Lorbeck: Das Spulenbuch); Drahtlänge 0,31 m; nach Knight (Luftspule): …".
std::string CoilCopyLine(const CoilTexts& shown, std::string_view method);

// How far `inductance`, what the coil's method gives for it (CoilInductance), lies from the ideal
// current sheet's, as a fraction (+0.02: 2 % above the exact value). None where it cannot be said:
// no turns, no inductance (a fault), a shape beyond what the exact coefficient can be computed for.
std::optional<double> CurrentSheetDeviation(const CoilState& coil, std::optional<double> inductance);

// "Abweichung vom exakten Wert (Nagaoka, ideale Stromschicht): −4,9 %", one decimal, with a real
// minus sign; "… nicht bestimmbar" without a deviation.
std::string DeviationText(std::optional<double> deviation, std::string_view separator);

// What a builder needs next, for the turns, diameter and length the inductance is computed with
// (mm): the wire in m, each turn a helix of circumference pi d rising by l / N. That is the pitch
// shown as long as length = turns x pitch holds; where a slider's bound broke that tie, the wire
// still has to cover the length the inductance counts with. 0 without turns.
double WireLength(int n, double d, double l);

// The range of l/D the self-capacitance estimate is given for.
inline constexpr double KnightLeast = 0.1, KnightGreatest = 50;
// The self-capacitance in pF of a single-layer air-core coil of diameter d and length l (mm), by
// D. W. Knight, "The self-resonance and self-capacitance of solenoid coils" (2016), for a coil
// without former in air (both permittivities 1):
//   C = 4 eps0 / pi * l * (1 + kc),  kc = 0.717439 (D/l) + 0.933048 (D/l)^1.5 + 0.106 (D/l)^2.
// None outside l/D = 0.1 ... 50, the range of Medhurst's measurements Knight checks it against.
std::optional<double> KnightCapacitance(double d, double l);

// The builder's figures as one line: "Drahtlänge 0,31 m; nach Knight (Luftspule): Eigenkapazität
// 0,31 pF, Eigenresonanz 343,11 MHz". The self-resonance needs the inductance the page shows;
// without one it is left out, and outside the estimate's range a word says why there is none.
std::string CoilBuilderText(const CoilState& coil, std::optional<double> Indukt, std::string_view separator);

// A wanted inductance in uH as the user types it: "200", "0,5", "0,5 uH" (or "µH", "μH"), "470 nH",
// "1,5 mH".
std::optional<double> ReadInductance(std::string_view typed, std::string_view separator);

class CoilCalculator;

// The turns count whose resulting page gives the inductance nearest the wanted one (in uH): every
// position of AnzTrack is tried as a user's move on a scratch copy of `coil`, with every rule of the
// page (the coupling of the mode, the clamps at the sliders' bounds), so it agrees with what the page
// shows after the same move. Nearest by the exact distance (Nearer), so a wish beyond either end
// lands on that end; positions that fault or give no value are no answer. Reached: the panel shows
// the wish as typed would show (the display's resolution, two decimals). None when no position gives
// a value.
struct TurnsWish {
    int turns;
    double inductance; // uH
    bool reached;
};
std::optional<TurnsWish> TurnsForInductance(const CoilCalculator& coil, double wanted);

// The coil page's state, which a copy of the page takes whole (CoilCalculator::Take).
struct CoilFields {
    int Anz = 0;                  // turns count N
    double Abst = 0;              // winding pitch in hundredths of a mm (100 = 1.00 mm)
    double Lng = 0;               // winding length in mm
    double Diam = 0;              // coil diameter in mm
    std::optional<double> Indukt; // last computed inductance in uH; none where the method has none
};

class CoilCalculator : public CoilFields {
public:
    // Its numbers are written in `format`, which outlives the calculator.
    explicit CoilCalculator(const NumberFormat& format);
    const NumberFormat& Format() const { return format_; }

    // controls
    ButtonParent CoilInputPanel;
    Slider AnzTrack{2, 200, 3};
    Slider AbstTrack{30, 500, 3};
    Slider LngTrack{5, 200, 3};
    Slider DiamTrack{5, 100, 3};
    ValuePanel AnzPanel, AbstPanel, LngPanel, DiamPanel, InduktPanel;
    ValuePanel RatioWarningPanel{"Ungenau: Verhältnis Durchmesser / Länge ist zu groß", false};
    GroupButton AnzDownButton{CoilInputPanel, 0}, AnzUpButton{CoilInputPanel, 0};
    GroupButton AbstDownButton{CoilInputPanel, 0}, AbstUpButton{CoilInputPanel, 0};
    GroupButton LngDownButton{CoilInputPanel, 0}, LngUpButton{CoilInputPanel, 0};
    GroupButton DiamDownButton{CoilInputPanel, 0}, DiamUpButton{CoilInputPanel, 0};
    ChoiceGroup ModusRadio{{"fester Windungsabstand", "feste Spulenlänge"}};
    ChoiceGroup QuellenRadio{{"Ewald Lorbeck: Das Spulenbuch", "Bernd Dahmke: Große Elektronik-Formelsammlung"}};

    // start-up
    void ApplyDefaults();

    CoilState State() const { return {Anz, Abst, Lng, Diam, QuellenRadio.ItemIndex()}; }

    // Becomes a copy of `page`: its fields, slider positions, choices and panels, without running a
    // handler. For a scratch calculator that tries a move; it has no widgets to tell.
    void Take(const CoilCalculator& page);

    // Computes the state's texts and result, stores the inductance and writes the panels; a fault
    // leaves the inductance as it was (and the warning where it is unknown), writes every other
    // text from the stored values, and is thrown on.
    void ShowCoil();
    // The page's copy line, from what its panels show now.
    std::string CopyLine() const;

    void CoupleFromAnz();
    void CoupleFromAbst();
    void CoupleFromLng();

    // The input rows, each slider with its panel, caption and quantity.
    static const std::array<TrackRow<CoilCalculator>, 4> Tracks;
    static const std::array<SpokenRow<CoilCalculator, ValuePanel>, 2> Results;
    static const std::array<SpokenRow<CoilCalculator, ChoiceGroup>, 2> Choices;
    // The step buttons, each with its slider and direction.
    static const std::array<StepRow<CoilCalculator>, 8> Steps;

    // handlers
    void AnzTrackChange(MoveOrigin origin);
    void AbstTrackChange(MoveOrigin origin);
    void LngTrackChange(MoveOrigin origin);
    void DiamTrackChange(MoveOrigin origin);
    void QuellenRadioClick();

    CoilCalculator(const CoilCalculator&) = delete;
    CoilCalculator& operator=(const CoilCalculator&) = delete;

private:
    const NumberFormat& format_;

    bool fixedLength() const { return ModusRadio.ItemIndex() == 1; }
    // The one writer of the panels: the inputs and the warning from `t`, the inductance's texts
    // from the stored values and Indukt.
    void show(CoilTexts& t);
    // The three derivations of the tie length = turns x pitch, each storing the derived value and
    // moving its slider.
    void derivePitch();
    void deriveLength();
    void deriveTurns();
    void couple(void (CoilCalculator::*derive)());
};
