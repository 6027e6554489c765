#include "view/widgets/PaintThreads.h"

#include <QThreadPool>
#include <QtGlobal>

// Qt's painter hands a fill of more than about a hundred rows to a thread pool in pieces and waits
// for them. The formula page's scroll bar alone made it start seven or eight threads, each with a
// stack and an allocator arena of its own, for fills of a few pixels' width. Qt 6.4 borrows the
// global pool for it (which nothing else here uses, and which keeps at least one thread); later
// versions have a pool of their own, which QT_NO_GUI_THREADPOOL (whatever its value) leaves unmade,
// so that the painting thread fills in place.
void PaintOnTheWindowThread()
{
    qputenv("QT_NO_GUI_THREADPOOL", "1");
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}
