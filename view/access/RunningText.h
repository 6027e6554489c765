#pragma once
// Text that leaves the program, on the clipboard or to a screen reader, in one form: running text
// with single spaces (common's SingleSpaced), not the panels' layout with the unit two spaces off.

#include <QString>

// "1,00  mm" -> "1,00 mm".
QString RunningText(const QString& shown);

// Puts `shown` on the clipboard as running text.
void CopyText(const QString& shown);
