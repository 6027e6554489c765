#pragma once
// The allocations the tests check the named bands against, written as ITU Radio Regulations
// Article 5 gives them for Region 1 (since 2009), in kHz: 160 m with footnote 5.96 (Germany), the
// tropical 60-m band on either side of the standard frequency band 4 995-5 005 kHz.

struct Allocated {
    const char* name;
    double startKHz, endKHz;
};

inline constexpr Allocated Region1[] = {
    {"Langwellenband (LW)", 148.5, 283.5},  {"Mittelwellenband (MW)", 526.5, 1606.5},
    {"160-m-Amateurfunkband", 1810, 2000},  {"120-m-Tropenband", 2300, 2498},
    {"90-m-Tropenband", 3200, 3400},        {"80-m-Amateurfunkband", 3500, 3800},
    {"75-m-Rundfunkband", 3900, 4000},      {"60-m-Tropenband", 4750, 4995},
    {"60-m-Tropenband", 5005, 5060},        {"60-m-Amateurfunkband", 5351.5, 5366.5},
    {"49-m-Rundfunkband", 5900, 6200},      {"40-m-Amateurfunkband", 7000, 7200},
    {"41-m-Rundfunkband", 7200, 7450},      {"31-m-Rundfunkband", 9400, 9900},
    {"30-m-Amateurfunkband", 10100, 10150}, {"25-m-Rundfunkband", 11600, 12100},
    {"22-m-Rundfunkband", 13570, 13870},    {"20-m-Amateurfunkband", 14000, 14350},
    {"19-m-Rundfunkband", 15100, 15800},    {"16-m-Rundfunkband", 17480, 17900},
    {"17-m-Amateurfunkband", 18068, 18168}, {"15-m-Rundfunkband", 18900, 19020},
    {"15-m-Amateurfunkband", 21000, 21450}, {"13-m-Rundfunkband", 21450, 21850},
    {"11-m-Rundfunkband", 25670, 26100},    {"UKW-Rundfunkband", 87500, 108000},
};
