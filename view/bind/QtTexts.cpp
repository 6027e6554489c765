#include "view/bind/QtTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {

// Qt's translation is read on the first text asked of it, not at start: its lookup pulls some
// 150 KiB of the mapped file into the process (the kernel maps the pages around each one read),
// while the start shows none of Qt's texts.
class QtTextsTranslator : public QTranslator {
public:
    QtTextsTranslator(const QString& folder, QObject* parent) : QTranslator(parent), folder_(folder) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (!loaded_) {
            loaded_ = true;
            if (!texts_.load(QStringLiteral("qtbase_de"), folder_))
                return {}; // the file was there at start; without it Qt keeps its English texts
        }
        return texts_.translate(context, source, disambiguation, n);
    }

private:
    QString folder_;
    mutable QTranslator texts_;
    mutable bool loaded_ = false;
};

} // namespace

bool TranslateQtTexts()
{
    const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + QStringLiteral("/qtbase_de.qm"))) {
            // Said here, not asked of the translation when it is installed (German runs left to right).
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            return QCoreApplication::installTranslator(new QtTextsTranslator(folder, QCoreApplication::instance()));
        }
    return false;
}
