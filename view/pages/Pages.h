#pragma once
// One builder per page of the notebook: each fills its (empty, named) page with the page's widgets
// at their designed places and binds them to the model. The window builds a page the first time it
// is shown.

class QWidget;
struct Binding;

void BuildCoilPage(Binding& b, QWidget* page);      // 0 "spule"
void BuildResonancePage(Binding& b, QWidget* page); // 1 "schwingkreis"
void BuildVarCapPage(Binding& b, QWidget* page);    // 2 "drehko"
void BuildStartPage(Binding& b, QWidget* page);     // 3 "eingang"
void BuildFormulasPage(Binding& b, QWidget* page);  // 4 "formeln"
void BuildInfoPage(Binding& b, QWidget* page);      // 5 "info"
