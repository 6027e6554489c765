// The program's start under the user's environment: the decimal separator each locale gives, a
// start that never fails, and a whole session that writes no file below HOME or the XDG folders.
//
// Each case runs in a fresh process, since the locale and the folders are read once at start-up:
// the program itself, and this test program again as a probe that starts the window the way
// main() does (there is no other way to read the panels' texts from outside).

#include "support/ProcessGroup.h"
#include "view/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

const char* const NavigationNames[] = {"SpuleButton", "ResonanceButton", "VarCapButton", "FormelButton", "InfoButton"};

// What a user does in a short session: every page, and on each a key on every slider, a click on
// every button and radio item, and some typing into the notes.
void driveEveryPage(MainWindow& window)
{
    auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("register"));
    for (const char* name : NavigationNames) {
        QTest::mouseClick(window.findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        QWidget* page = pages->currentWidget();
        for (QSlider* slider : page->findChildren<QSlider*>()) {
            slider->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(slider, Qt::Key_Right);
            QTest::keyClick(slider, Qt::Key_PageUp);
        }
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            QTest::mouseClick(button, Qt::LeftButton);
        if (auto* note = window.findChild<QLineEdit*>(QStringLiteral("NoteBox1")); note && note->isEnabled())
            QTest::keyClicks(note, QStringLiteral("3,3 uH"));
    }
}

// The probe: start as main() does, report, optionally drive a session, close the window.
int probe(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    // The coil page is built when first shown.
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("SpuleButton")), Qt::LeftButton);
    auto* panel = window.findChild<QLabel*>(QStringLiteral("AbstPanel"));
    std::printf("separator=%s\nAbstPanel=%s\n", QLocale::system().decimalPoint().toUtf8().constData(),
                panel ? panel->text().toUtf8().constData() : "(none)");
    if (qEnvironmentVariable("TIRAFON_PROBE") == QLatin1String("session"))
        driveEveryPage(window);
    QTimer::singleShot(0, &window, &QWidget::close); // the last window closed ends exec()
    return app.exec();
}

struct Run {
    int exitCode = -1;
    QString out, err;
};

// The probe and everything it or its wrapper start run in a process group of their own, all of
// which is stopped when the probe is done.
Run runProbe(const QString& mode, const QProcessEnvironment& env, const QStringList& wrapper = {})
{
    QProcess p;
    QProcessEnvironment e = env;
    e.insert(QStringLiteral("TIRAFON_PROBE"), mode);
    p.setProcessEnvironment(e);
    ProcessGroup::Lead(p);
    QStringList command = wrapper;
    command << QCoreApplication::applicationFilePath();
    p.start(command.takeFirst(), command);
    Run run;
    if (!p.waitForStarted()) {
        run.err = p.errorString();
        return run;
    }
    const pid_t group = static_cast<pid_t>(p.processId());
    const bool finished = p.waitForFinished(120000);
    if (!finished) {
        ::kill(-group, SIGKILL);
        p.waitForFinished();
    }
    ProcessGroup::Stop(group);
    if (!finished) {
        run.err = QStringLiteral("probe did not finish");
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QProcessEnvironment withLocale(const QString& locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LC_NUMERIC", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Everything found below `root`, as paths relative to it.
QStringList contentsOf(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void decimalSeparatorOfTheLocale_data();
    void decimalSeparatorOfTheLocale();
    void programStartsUnderTheLocale_data() { decimalSeparatorOfTheLocale_data(); }
    void programStartsUnderTheLocale();
    void sessionWritesNoFile_data();
    void sessionWritesNoFile();
    void noRuntimeFolderMade_data();
    void noRuntimeFolderMade();
    void noSessionBusStartsNone_data();
    void noSessionBusStartsNone();
};

void StartUpTest::decimalSeparatorOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("de_DE → comma") << "de_DE.UTF-8"
                                   << ",";
    QTest::newRow("de_AT → comma") << "de_AT.UTF-8"
                                   << ",";
    QTest::newRow("en_US → point") << "en_US.UTF-8"
                                   << ".";
    QTest::newRow("fr_FR → comma") << "fr_FR.UTF-8"
                                   << ",";
    QTest::newRow("C → point") << "C"
                               << ".";
    QTest::newRow("unknown name → point") << "xx_QQ.UTF-8"
                                          << ".";
}

void StartUpTest::decimalSeparatorOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    Run run = runProbe(QStringLiteral("start"), withLocale(locale));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(QStringLiteral("separator=%1\n").arg(separator)), qPrintable(run.out));
    // the pitch panel, 1.00 mm at start
    QVERIFY2(run.out.contains(QStringLiteral("AbstPanel=1") + separator + QStringLiteral("00  mm\n")),
             qPrintable(run.out));
}

// The program itself: it comes up and keeps running; nothing on the error stream but Qt's own notes.
void StartUpTest::programStartsUnderTheLocale()
{
    QFETCH(QString, locale);
    QProcess program;
    program.setProcessEnvironment(withLocale(locale));
    program.start(QStringLiteral(TIRAFON_BINARY), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QVERIFY2(!program.waitForFinished(2000), qPrintable(QString::fromUtf8(program.readAllStandardError())));
    program.terminate();
    program.waitForFinished();
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!err.contains(QStringLiteral("tirafon:")) && !err.contains(QStringLiteral("Sanitizer")) &&
                 !err.contains(QStringLiteral("runtime error")),
             qPrintable(err));
}

void StartUpTest::sessionWritesNoFile_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("runtimeFolder");
    QTest::newRow("offscreen") << "offscreen" << true;
    QTest::newRow("X11 under Xvfb") << "xcb" << true;
    QTest::newRow("offscreen, no XDG_RUNTIME_DIR") << "offscreen" << false;
}

void StartUpTest::sessionWritesNoFile()
{
    QFETCH(QString, platform);
    QFETCH(bool, runtimeFolder);
    // A desktop session always has a session bus. Without one, the D-Bus library would start a
    // bus itself (with dbus-x11 installed), which writes below HOME and keeps running.
    const QString busSession = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    QVERIFY2(!busSession.isEmpty(), "dbus-run-session is not installed (tools/test.sh installs it)");
    QStringList wrapper{busSession, QStringLiteral("--")};
    if (platform == QLatin1String("xcb")) {
        QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty())
            QSKIP("xvfb-run is not installed (tools/deps.sh installs it)");
        wrapper << xvfbRun << QStringLiteral("-a");
    }

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = withLocale(QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const char* folders[][2] = {{"HOME", "home"},
                                {"XDG_CONFIG_HOME", "config"},
                                {"XDG_CACHE_HOME", "cache"},
                                {"XDG_DATA_HOME", "data"},
                                {"XDG_STATE_HOME", "state"},
                                {"XDG_RUNTIME_DIR", "runtime"},
                                {"TMPDIR", "tmp"}};
    for (const auto& [variable, folder] : folders) {
        QString path = root.filePath(QString::fromLatin1(folder));
        QVERIFY(QDir().mkpath(path));
        if (platform != QLatin1String("xcb") || qstrcmp(variable, "TMPDIR") != 0)
            env.insert(QString::fromLatin1(variable), path);
        else // for the program only: xvfb-run keeps its X authority file in TMPDIR
            wrapper << QStringLiteral("env") << QStringLiteral("TMPDIR=") + path;
    }
    // the runtime folder must be the user's alone, or Qt complains and makes its own
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!runtimeFolder) {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QVERIFY(QDir(root.filePath(QStringLiteral("runtime"))).removeRecursively());
    }
    const QStringList before = contentsOf(root.path());

    Run run = runProbe(QStringLiteral("session"), env, wrapper);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(QStringLiteral("AbstPanel=1,00  mm\n")), qPrintable(run.out));
    QStringList written = contentsOf(root.path());
    for (const QString& folder : before)
        written.removeOne(folder);
    // The bus's own: its folder for services started on demand, left empty.
    const QDir busFolder(root.filePath(QStringLiteral("runtime/dbus-1")));
    if (busFolder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) == QStringList{"services"} &&
        QDir(busFolder.filePath(QStringLiteral("services"))).isEmpty()) {
        written.removeOne(QStringLiteral("runtime/dbus-1"));
        written.removeOne(QStringLiteral("runtime/dbus-1/services"));
    }
    // Without a session's runtime folder, Qt's platform start-up makes one in the temporary folder
    // (0700, "runtime-" and the user's name) while it looks for a sandbox's flatpak-info there,
    // and leaves it empty. That is Qt's, not the program's, and nothing is written into it.
    if (!runtimeFolder && written.size() == 1 && written.front().startsWith(QStringLiteral("tmp/runtime-")) &&
        QDir(root.filePath(written.front())).isEmpty())
        written.clear();
    QVERIFY2(written.isEmpty(), qPrintable(QStringLiteral("written: ") + written.join(QStringLiteral(", "))));
}

void StartUpTest::noRuntimeFolderMade_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("XDG_RUNTIME_DIR names a missing folder") << true;
    QTest::newRow("XDG_RUNTIME_DIR unset") << false;
}

// The program itself, where the session's runtime folder is missing or none is named: Qt's
// platform start-up makes the folder (or one of its own in the temporary folder) while it looks
// for a sandbox's files there. Nothing may be left that was not there before.
void StartUpTest::noRuntimeFolderMade()
{
    QFETCH(bool, named);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString home = root.filePath(QStringLiteral("home")), tmp = root.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(tmp));
    QProcessEnvironment env = withLocale(QStringLiteral("de_DE.UTF-8"));
    for (const char* v : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), tmp);
    if (named)
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    const QStringList before = contentsOf(root.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TIRAFON_BINARY), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QVERIFY2(!program.waitForFinished(2000), qPrintable(QString::fromUtf8(program.readAllStandardError())));
    program.terminate();
    program.waitForFinished();
    QCOMPARE(contentsOf(root.path()), before);
}

// Started where no session bus is given (a plain remote X session, a kiosk), the program itself
// under a real X server: the D-Bus library would start a bus of its own (dbus-launch, installed
// with dbus-x11), which writes below HOME and keeps its daemon running after the program ends.
// Nothing of that may happen.
void StartUpTest::noSessionBusStartsNone_data()
{
    // The runtime folder's name goes into the bus address: what the address syntax gives a meaning
    // must not act there (";autolaunch:" would name a second address, one that starts a bus).
    QTest::addColumn<QString>("runtimeName");
    QTest::newRow("plain") << "runtime";
    QTest::newRow("; and =") << "x;autolaunch:scope=";
    QTest::newRow(",") << "run,time";
    QTest::newRow("%") << "run%3btime";
    QTest::newRow("=") << "run=time";
}

void StartUpTest::noSessionBusStartsNone()
{
    QFETCH(QString, runtimeName);
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfbRun.isEmpty() || xdotool.isEmpty())
        QSKIP("xvfb-run or xdotool is not installed (tools/deps.sh installs them)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty(),
             "dbus-launch is not installed (dbus-x11; tools/test.sh installs it)");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString home = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(runtimeName);
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = withLocale(QStringLiteral("de_DE.UTF-8"));
    for (const char* bus : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(bus));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The program runs until its window is on the screen and is then ended as a desktop ends it;
    // what it started and left running is listed while its X server still runs (a bus started
    // for a display ends with it). Only the program's processes carry the mark.
    const QString mark = QStringLiteral("TIRAFON_NO_BUS_RUN=%1").arg(QCoreApplication::applicationPid());
    const QString script = QStringLiteral(
        "env \"$2\" \"$0\" & p=$!\n"
        "\"$1\" search --sync --onlyvisible --name TIRAFON >/dev/null\n"
        "kill $p; wait $p\n"
        "for e in /proc/[0-9]*/environ; do\n"
        "  if tr '\\0' '\\n' <\"$e\" 2>/dev/null | grep -qxF \"$2\"; then\n"
        "    echo \"left: $(tr '\\0' ' ' <\"${e%environ}cmdline\")\"; kill -9 \"$(basename \"${e%/environ}\")\"\n"
        "  fi\n"
        "done\n"
        "true\n");
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                        QStringLiteral(TIRAFON_BINARY), xdotool, mark});
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    QVERIFY2(run.waitForFinished(120000), "the program's window did not appear");
    QCOMPARE(run.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    QVERIFY2(!out.contains(QStringLiteral("left: ")), qPrintable(out));
    QVERIFY2(contentsOf(home).isEmpty(),
             qPrintable(QStringLiteral("written below HOME: ") + contentsOf(home).join(QStringLiteral(", "))));
    QVERIFY2(contentsOf(runtime).isEmpty(),
             qPrintable(QStringLiteral("written: ") + contentsOf(runtime).join(QStringLiteral(", "))));
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("TIRAFON_PROBE"))
        return probe(argc, argv);
    ProcessGroup::AdoptOrphans();
    QCoreApplication app(argc, argv);
    StartUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartUpTest.moc"
