#pragma once
// The user's decimal separator.

#include <string>

// The separator of the user's locale (LC_ALL, LC_NUMERIC, LANG); with no usable locale (C, POSIX,
// an unknown name) the point.
std::string UserDecimalSeparator();
