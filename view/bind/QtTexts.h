#pragma once
// Qt's own texts (a text field's context menu: "Rückgängig", "Ausschneiden", …; the buttons of
// its standard dialogs) in German, as the program's own are.

// Once, after the application object is made: loads Qt's German translation from the folder
// `translations` beside the program (where the Windows build ships it), else from Qt's own
// translations folder (QLibraryInfo; Debian's qt6-translations-l10n). False where neither has it;
// Qt's texts then stay English.
bool TranslateQtTexts();
