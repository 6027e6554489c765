// The program on Wayland, natively through Qt's Wayland platform: started under a headless
// compositor of its own (no X server anywhere), its window must come up at the layout's client
// size and show the window as laid out. The size is read from the compositor's protocol log, the
// picture from the compositor's own screenshot.
//
// Under this compositor Qt draws the title bar into the window's surface itself; the test turns
// that off (Qt's QT_WAYLAND_DISABLE_WINDOWDECORATION), so the surface is the client area alone.

#include "support/ProcessGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The size of the last buffer the program's client made, from the protocol log; empty: none yet.
QSize programBuffer(const QString& log)
{
    // A request line reads "client 0x… rq …" (weston 10) or "client 0x… (PID n) rq …" (weston 14).
    const QString request = QStringLiteral(R"(client %1(?: \(PID \d+\))? rq )");
    // the client that titled its window "  TIRAFON"
    const QRegularExpressionMatch titled =
        QRegularExpression(request.arg(QStringLiteral("(0x[0-9a-f]+)")) +
                           QStringLiteral(R"(xdg_toplevel@\d+\.set_title\("  TIRAFON"\))"))
            .match(log);
    if (!titled.hasMatch())
        return {};
    QRegularExpression buffer(request.arg(titled.captured(1)) +
                              QStringLiteral(R"(wl_shm_pool@\d+\.create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),)"));
    QSize size;
    for (auto it = buffer.globalMatch(log); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return size;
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

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void windowAtItsSizeAndPainted();
};

void WaylandTest::windowAtItsSizeAndPainted()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The compositor's socket lives in a runtime folder that must be the user's alone.
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString shots = root.filePath(QStringLiteral("shots"));
    for (const QString& folder : {runtime, home, shots})
        QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = QStringLiteral("tirafon-test-%1").arg(QCoreApplication::applicationPid());
    const QString log = root.filePath(QStringLiteral("weston.log"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), home);

    QProcess weston;
    weston.setProcessEnvironment(env);
    weston.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ProcessGroup::Lead(weston);
    // Pixman renders, so that the screenshot has pixels; --debug allows the screenshot.
    weston.start(QStringLiteral(TIRAFON_WESTON),
                 {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                  QStringLiteral("--socket=") + socket, QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                  QStringLiteral("--idle-time=0"), QStringLiteral("--debug"), QStringLiteral("--logger-scopes=proto"),
                  QStringLiteral("--log=") + log});
    QVERIFY2(weston.waitForStarted(), qPrintable(weston.errorString()));
    const pid_t westonGroup = static_cast<pid_t>(weston.processId());
    auto stopWeston = qScopeGuard([&] {
        weston.kill();
        weston.waitForFinished();
        ProcessGroup::Stop(westonGroup);
    });
    QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(QDir(runtime).filePath(socket)); }, 20000),
             qPrintable(readAll(log).right(2000)));

    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    QProcessEnvironment programEnv = env;
    programEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    programEnv.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
    programEnv.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    QProcess program;
    program.setProcessEnvironment(programEnv);
    ProcessGroup::Lead(program);
    program.start(QStringLiteral(TIRAFON_BINARY), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const pid_t programGroup = static_cast<pid_t>(program.processId());
    auto stopProgram = qScopeGuard([&] {
        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
        program.waitForFinished();
        ProcessGroup::Stop(programGroup);
    });

    // The window's surface, at the client area's size.
    QVERIFY2(QTest::qWaitFor([&] { return !programBuffer(readAll(log)).isEmpty(); }, 30000),
             qPrintable(QString::fromUtf8(program.readAllStandardError())));
    QCOMPARE(programBuffer(readAll(log)), QSize(792, 533));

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
                                   .arg(banner.x()).arg(banner.y()).arg(banner.width()).arg(banner.height())));
    const QPoint origin = banner.topLeft();
    const auto at = [&](int x, int y) { return QColor(shot.pixel(origin + QPoint(x, y))).name(); };
    QCOMPARE(banner.height(), 45);
    QCOMPARE(at(10, 46), QStringLiteral("#d16b2e")); // the rule under the banner
    QCOMPARE(at(4, 300), QStringLiteral("#666666")); // the navigation bar, beside its buttons
    QCOMPARE(at(700, 300), QStringLiteral("#cccccc")); // the content area
    QCOMPARE(at(400, 532), QStringLiteral("#f0f0f0")); // the status bar's last row
    // just outside the client area: the compositor's desktop, not the window
    QVERIFY(at(400, 533) != QLatin1String("#f0f0f0"));
    QVERIFY(at(792, 300) != QLatin1String("#cccccc"));
}

int main(int argc, char* argv[])
{
    ProcessGroup::AdoptOrphans();
    QCoreApplication app(argc, argv);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandTest.moc"
