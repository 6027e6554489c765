#pragma once
// One builder per page of the notebook: each makes its page's widgets at their designed places,
// with their objectNames, and binds them to the model. The window adds the pages in index order.

class QWidget;
struct Binding;

QWidget* BuildCoilPage(Binding& b);       // 0 "spule"
QWidget* BuildResonancePage(Binding& b);  // 1 "schwingkreis"
QWidget* BuildVarCapPage(Binding& b);     // 2 "drehko"
QWidget* BuildStartPage(Binding& b);      // 3 "eingang"
QWidget* BuildFormulasPage(Binding& b);   // 4 "formeln"
QWidget* BuildInfoPage(Binding& b);       // 5 "info"
