#pragma once
// The program's accessible objects on the accessibility bus (AT-SPI), where a screen reader calls
// them. Qt's adaptor answers those calls; the one it would crash on is answered here instead:
// org.freedesktop.DBus.Properties.GetAll, which readers and test tools built on zbus send. Qt's
// adaptor reads a property name from every Properties call, a second argument GetAll does not
// have, and ends the program with a segmentation fault (Qt 6.4 to 6.8).

namespace AccessibilityBus {

// Once, after the application object is made: from the moment a screen reader switches the bridge
// on, a Properties call without a property name gets a D-Bus error back, and every other call
// reaches Qt's adaptor as before.
void Guard();

} // namespace AccessibilityBus
