#pragma once
// The program's accessible objects on the accessibility bus (AT-SPI), where a screen reader calls
// them. Qt's adaptor answers those calls, but reads every argument without looking whether it is
// there or of its type, and some indexes unchecked: a call without its arguments, with others, a
// child's index at the child count of a scroll area, or Properties.GetAll (which readers and test
// tools built on zbus send) ends the program with a segmentation fault (Qt 6.4 to 6.8). A guard
// takes the adaptor's place on the bus before the adaptor is registered there and refuses such
// calls with a D-Bus error; every other call reaches Qt's adaptor as before.

namespace AccessibilityBus {

// Once, after the application object is made and before its event loop runs: the guard stands in
// place from the moment a screen reader switches the bridge on, before its first message.
void Guard();

} // namespace AccessibilityBus
