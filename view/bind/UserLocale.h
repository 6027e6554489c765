#pragma once
// The user's decimal separator, read once at start-up.

// Takes the separator of the user's locale (LC_ALL, LC_NUMERIC, LANG) for every number shown; with
// no usable locale (C, POSIX, an unknown name) it is the point.
void UseUserDecimalSeparator();
