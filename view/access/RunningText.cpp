#include "view/access/RunningText.h"

#include "common/UStandard.h"

#include <QClipboard>
#include <QGuiApplication>

QString RunningText(const QString& shown)
{
    return QString::fromStdString(SingleSpaced(shown.toStdString()));
}

void CopyText(const QString& shown)
{
    QGuiApplication::clipboard()->setText(RunningText(shown));
}
