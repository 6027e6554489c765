#pragma once
// Inductance of a single-layer air-core coil. Lengths in mm, pitch in hundredths of a millimetre,
// inductance in microhenries. Turns, pitch and length are tied (length = turns x pitch); a change
// of one derives another according to the mode.

#include "model/Controls.h"

#include <array>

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

class CoilCalculator {
public:
    CoilCalculator();

    // state
    int Anz = 0;       // turns count N
    double Abst = 0;   // winding pitch in hundredths of a mm (100 = 1.00 mm)
    double Lng = 0;    // winding length in mm
    double Diam = 0;   // coil diameter in mm
    double Indukt = 0; // last computed inductance in uH

    // controls
    ButtonParent Panel7;
    Slider AnzTrack{2, 200, 3};
    Slider AbstTrack{30, 500, 3};
    Slider LngTrack{5, 200, 3};
    Slider DiamTrack{5, 100, 3};
    ValuePanel AnzPanel, AbstPanel, LngPanel, DiamPanel, InduktPanel;
    ValuePanel ErrPanel1{"Ungenau: Verhältnis Durchmesser / Länge ist zu groß", false};
    GroupButton SpeedButton12{Panel7, 0}, SpeedButton13{Panel7, 0};
    GroupButton SpeedButton18{Panel7, 0}, SpeedButton19{Panel7, 0};
    GroupButton SpeedButton20{Panel7, 0}, SpeedButton21{Panel7, 0};
    GroupButton SpeedButton22{Panel7, 0}, SpeedButton23{Panel7, 0};
    ChoiceGroup ModusRadio{{"fester Windungsabstand", "feste Spulenlänge"}};
    ChoiceGroup QuellenRadio{{"Ewald Lorbeck: Das Spulenbuch", "Bernd Dahmke: Große Elektronik-Formelsammlung"}};

    std::array<Slider*, 4> Sliders() { return {&AnzTrack, &AbstTrack, &LngTrack, &DiamTrack}; }

    // start-up
    void ApplyDefaults();

    double CoilInductance(int n, double d, double l);
    void ShowCoil();
    void CoupleFromAnz();
    void CoupleFromAbst();
    void CoupleFromLng();

    // handlers
    void AnzTrackChange();
    void AbstTrackChange();
    void LngTrackChange();
    void DiamTrackChange();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton18Click();
    void SpeedButton19Click();
    void SpeedButton20Click();
    void SpeedButton21Click();
    void SpeedButton22Click();
    void SpeedButton23Click();
    void QuellenRadioClick();

    CoilCalculator(const CoilCalculator&) = delete;
    CoilCalculator& operator=(const CoilCalculator&) = delete;

private:
    bool fixedLength() const { return ModusRadio.ItemIndex() == 1; }
};
