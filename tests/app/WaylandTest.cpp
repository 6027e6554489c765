// The program on Wayland, natively through Qt's Wayland platform: started under a headless
// compositor of its own (no X server anywhere), its window must come up at the layout's client
// size and show the window as laid out. The size is read from the compositor's protocol log, the
// picture from the compositor's own screenshot.
//
// Under this compositor Qt draws the title bar into the window's surface itself; the first test
// turns that off (Qt's QT_WAYLAND_DISABLE_WINDOWDECORATION), so the surface is the client area
// alone. The second keeps it, and the fault message must get the same title bar and frame.

#include "support/ProcessGroup.h"
#include "common/Arithmetic.h"
#include "view/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <cstdio>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The bounding box of every pixel of `colour`.
QRect extentOf(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

namespace {

// The sizes of the buffers the client that titled a window "  TIRAFON" made, in order.
QList<QSize> programBuffers(const QString& log)
{
    // A request line reads "client 0x… rq …" (weston 10) or "client 0x… (PID n) rq …" (weston 14).
    const QString request = QStringLiteral(R"(client %1(?: \(PID \d+\))? rq )");
    const QRegularExpressionMatch titled =
        QRegularExpression(request.arg(QStringLiteral("(0x[0-9a-f]+)")) +
                           QStringLiteral(R"(xdg_toplevel@\d+\.set_title\("  TIRAFON"\))"))
            .match(log);
    QList<QSize> sizes;
    if (!titled.hasMatch())
        return sizes;
    QRegularExpression buffer(
        request.arg(titled.captured(1)) +
        QStringLiteral(R"(wl_shm_pool@\d+\.create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),)"));
    for (auto it = buffer.globalMatch(log); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return sizes;
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowAtItsSizeAndPainted();
    void faultMessageDecoratedLikeTheWindow();

private:
    // Starts `command` as a Wayland client of the compositor, in a process group of its own.
    void startClient(const QString& command, const QProcessEnvironment& extra);
    void stopClient();

    std::unique_ptr<QTemporaryDir> root_;
    QString shots_, log_;
    QProcessEnvironment env_; // the compositor's clients' environment
    QProcess weston_, program_;
};

void WaylandTest::init()
{
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    // The compositor's socket lives in a runtime folder that must be the user's alone.
    const QString runtime = root_->filePath(QStringLiteral("runtime"));
    const QString home = root_->filePath(QStringLiteral("home"));
    shots_ = root_->filePath(QStringLiteral("shots"));
    for (const QString& folder : {runtime, home, shots_})
        QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = QStringLiteral("tirafon-test-%1").arg(QCoreApplication::applicationPid());
    log_ = root_->filePath(QStringLiteral("weston.log"));

    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env_.remove(QString::fromLatin1(v));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env_.insert(QStringLiteral("HOME"), home);

    weston_.setProcessEnvironment(env_);
    weston_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ProcessGroup::Lead(weston_);
    // Pixman renders, so that the screenshot has pixels; --debug allows the screenshot.
    weston_.start(QStringLiteral(TIRAFON_WESTON),
                  {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                   QStringLiteral("--socket=") + socket, QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                   QStringLiteral("--idle-time=0"), QStringLiteral("--debug"), QStringLiteral("--logger-scopes=proto"),
                   QStringLiteral("--log=") + log_});
    QVERIFY2(weston_.waitForStarted(), qPrintable(weston_.errorString()));
    QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(QDir(runtime).filePath(socket)); }, 20000),
             qPrintable(readAll(log_).right(2000)));
    env_.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
}

void WaylandTest::cleanup()
{
    stopClient();
    if (weston_.state() != QProcess::NotRunning) {
        const auto group = static_cast<pid_t>(weston_.processId());
        weston_.kill();
        weston_.waitForFinished();
        ProcessGroup::Stop(group);
    }
    root_.reset();
}

void WaylandTest::startClient(const QString& command, const QProcessEnvironment& extra)
{
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    env.insert(extra);
    program_.setProcessEnvironment(env);
    ProcessGroup::Lead(program_);
    program_.start(command, {});
    QVERIFY2(program_.waitForStarted(), qPrintable(program_.errorString()));
}

void WaylandTest::stopClient()
{
    if (program_.state() == QProcess::NotRunning)
        return;
    const auto group = static_cast<pid_t>(program_.processId());
    program_.terminate();
    if (!program_.waitForFinished(10000))
        program_.kill();
    program_.waitForFinished();
    ProcessGroup::Stop(group);
}

void WaylandTest::windowAtItsSizeAndPainted()
{
    QProcessEnvironment undecorated;
    undecorated.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
    startClient(QStringLiteral(TIRAFON_BINARY), undecorated);
    const QString log = log_, shots = shots_;
    QProcessEnvironment env = env_;
    QProcess& program = program_;

    // The window's surface, at the client area's size.
    QVERIFY2(QTest::qWaitFor([&] { return !programBuffers(readAll(log)).isEmpty(); }, 30000),
             qPrintable(QString::fromUtf8(program.readAllStandardError())));
    QCOMPARE(programBuffers(readAll(log)).last(), QSize(792, 533));

    // What the compositor shows: the banner across the window's top, and below and beside the
    // window no more of it. A window still starting shows nothing yet, so look again until it does.
    QImage shot;
    QRect banner;
    const bool shown = QTest::qWaitFor(
        [&] {
            for (const QString& old : QDir(shots).entryList(QDir::Files))
                QFile::remove(QDir(shots).filePath(old));
            QProcess shooter;
            shooter.setProcessEnvironment(env);
            shooter.setWorkingDirectory(shots);
            shooter.start(QStringLiteral(TIRAFON_WESTON_SCREENSHOOTER), {});
            if (!shooter.waitForFinished(20000)) {
                shooter.kill();
                shooter.waitForFinished();
                return false;
            }
            const QStringList files = QDir(shots).entryList({QStringLiteral("*.png")}, QDir::Files);
            if (files.isEmpty())
                return false;
            shot = QImage(QDir(shots).filePath(files.front()));
            banner = extentOf(shot, qRgb(0x99, 0x00, 0x00));
            return banner.width() == 792;
        },
        30000);
    QVERIFY2(shown, qPrintable(QStringLiteral("banner seen: %1,%2 %3x%4")
                                   .arg(banner.x())
                                   .arg(banner.y())
                                   .arg(banner.width())
                                   .arg(banner.height())));
    const QPoint origin = banner.topLeft();
    const auto at = [&](int x, int y) { return QColor(shot.pixel(origin + QPoint(x, y))).name(); };
    QCOMPARE(banner.height(), 45);
    QCOMPARE(at(10, 46), QStringLiteral("#d16b2e"));   // the rule under the banner
    QCOMPARE(at(4, 300), QStringLiteral("#666666"));   // the navigation bar, beside its buttons
    QCOMPARE(at(700, 300), QStringLiteral("#cccccc")); // the content area
    QCOMPARE(at(400, 532), QStringLiteral("#f0f0f0")); // the status bar's last row
    // just outside the client area: the compositor's desktop, not the window
    QVERIFY(at(400, 533) != QLatin1String("#f0f0f0"));
    QVERIFY(at(792, 300) != QLatin1String("#cccccc"));
}

// The fault message has the title bar and frame Qt draws round the main window: its surface is
// the message's size plus the same decoration margins as the window's.
void WaylandTest::faultMessageDecoratedLikeTheWindow()
{
    QProcessEnvironment probe;
    probe.insert(QStringLiteral("TIRAFON_PROBE"), QStringLiteral("fault"));
    startClient(QCoreApplication::applicationFilePath(), probe);
    QSize message;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(message=(\d+)x(\d+))"))
                                                           .match(QString::fromUtf8(program_.peek(4096)));
                     if (m.hasMatch())
                         message = QSize(m.captured(1).toInt(), m.captured(2).toInt());
                     return m.hasMatch();
                 },
                 30000),
             qPrintable(QString::fromUtf8(program_.readAllStandardError())));
    QSize margins;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QList<QSize> sizes = programBuffers(readAll(log_));
                     for (const QSize& size : sizes)
                         if (size.width() >= 792 && size.height() >= 533)
                             margins = size - QSize(792, 533);
                     return !margins.isEmpty() && sizes.contains(message + margins);
                 },
                 30000),
             qPrintable(QStringLiteral("window margins %1x%2, message %3x%4, buffers made: %5")
                            .arg(margins.width())
                            .arg(margins.height())
                            .arg(message.width())
                            .arg(message.height())
                            .arg([&] {
                                QStringList made;
                                for (const QSize& size : programBuffers(readAll(log_)))
                                    made << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                                return made.join(QStringLiteral(" "));
                            }())));
}

// The probe, run under the compositor as the program runs: the window, then the fault message
// over it; it says the message's size and runs until it is ended.
int probe(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.Form().Deliver([] { Divide(1.0, 0.0); });
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("FaultMessage"));
    if (!box || !QTest::qWaitForWindowExposed(box))
        return 3;
    std::printf("message=%dx%d\n", box->width(), box->height());
    std::fflush(stdout);
    return app.exec();
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("TIRAFON_PROBE"))
        return probe(argc, argv);
    ProcessGroup::AdoptOrphans();
    QCoreApplication app(argc, argv);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandTest.moc"
