#pragma once
// What a frequency is used for today in ITU Region 1 (Europe, Africa, the Middle East): the amateur
// bands 160 m ... 15 m and the broadcasting bands the resonance page can reach. The band scale keeps
// the classic broadcast bands it was drawn with (canvas/FrequencyScale.h); the texts name these.

#include <string>
#include <string_view>
#include <vector>

struct Allocation {
    std::string_view name; // as a text names it: "40-m-Amateurfunkband", "Mittelwellenband (MW)"
    double start, end;     // MHz, both edges belong to the band
};

// Source: ITU Radio Regulations, Article 5, Table of Frequency Allocations, the Region 1 column
// (edition 2020, which includes WRC-19), in ascending order. Broadcasting: LW and MW as allocated
// there, the tropical bands (5.113), and the HF bands with the extensions of WARC-92 in use since
// 1 April 2007 (5.134); 7 200-7 450 kHz since 29 March 2009 (WRC-03). Amateur: the primary and
// secondary allocations, 60 m since WRC-15; 160 m is 1 810-1 850 kHz in the table and 1 850-
// 2 000 kHz by 5.96 in many countries of the Region (Germany among them), so the whole 1 810-
// 2 000 kHz is named. The tropical 60-m band is two rows: 4 995-5 005 kHz between them is the
// standard frequency and time signal band. 12 m, 10 m and the VHF amateur bands are not named.
inline constexpr Allocation TodaysBands[] = {
    {"Langwellenband (LW)", 0.1485, 0.2835},  {"Mittelwellenband (MW)", 0.5265, 1.6065},
    {"160-m-Amateurfunkband", 1.810, 2.000},  {"120-m-Tropenband", 2.300, 2.498},
    {"90-m-Tropenband", 3.200, 3.400},        {"80-m-Amateurfunkband", 3.500, 3.800},
    {"75-m-Rundfunkband", 3.900, 4.000},      {"60-m-Tropenband", 4.750, 4.995},
    {"60-m-Tropenband", 5.005, 5.060},        {"60-m-Amateurfunkband", 5.3515, 5.3665},
    {"49-m-Rundfunkband", 5.900, 6.200},      {"40-m-Amateurfunkband", 7.000, 7.200},
    {"41-m-Rundfunkband", 7.200, 7.450},      {"31-m-Rundfunkband", 9.400, 9.900},
    {"30-m-Amateurfunkband", 10.100, 10.150}, {"25-m-Rundfunkband", 11.600, 12.100},
    {"22-m-Rundfunkband", 13.570, 13.870},    {"20-m-Amateurfunkband", 14.000, 14.350},
    {"19-m-Rundfunkband", 15.100, 15.800},    {"16-m-Rundfunkband", 17.480, 17.900},
    {"17-m-Amateurfunkband", 18.068, 18.168}, {"15-m-Rundfunkband", 18.900, 19.020},
    {"15-m-Amateurfunkband", 21.000, 21.450}, {"13-m-Rundfunkband", 21.450, 21.850},
    {"11-m-Rundfunkband", 25.670, 26.100},    {"UKW-Rundfunkband", 87.5, 108.0},
};

// The bands a frequency (MHz) lies in, edges included, in table order: none between them, two where
// one ends as the next begins (7,2 MHz).
std::vector<const Allocation*> BandsAt(double mhz);

// A band's name once, however many rows it has: its rows in table order, grouped by name.
struct NamedBand {
    std::string_view name;
    double start, end; // MHz, from its first row's start to its last row's end
};
std::vector<NamedBand> NamedBands();

// "3,5 … 3,8 MHz", "148,5 … 283,5 kHz" (in kHz when it starts below 1 MHz), with as many decimals as
// the edges need.
std::string RangeText(double startMHz, double endMHz, std::string_view separator);
