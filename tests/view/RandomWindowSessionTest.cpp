// Random user sessions on the real window, with real mouse and key events: clicks on sliders
// (which focus them and page-step), keys on the focused slider, Tab, clicks on step, range,
// radio and navigation buttons. After every action the widgets must show what the state gives:
// sliders within their bounds, no "nan", "inf" or stray exponent, every value panel read back
// against the state by relations that do not repeat the calculators' code (PageInvariants), or
// after a fault what the fault leaves, the coil warning with them, the band scale's red marker in
// the column the model keeps, the notebook and cover as navigated. A fault message is closed with
// its OK button. The seed is printed; TIRAFON_SEED=<n> replays a run.
//
// Every page is shown once before the session, since a page's widgets are made when it is first shown.

#include "support/PageInvariants.h"
#include "canvas/FrequencyScale.h"
#include "view/MainWindow.h"
#include "common/UStandard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <deque>
#include <functional>
#include <map>
#include <random>

using namespace PageInvariants;

namespace {

constexpr int ActionsPerRun = 3000;

struct WindowAction {
    QString name;
    std::function<void()> run;
};

} // namespace

class RandomWindowSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void thousandsOfUserEventsKeepEveryPanelTrueToTheState();

private:
    void collectActions();
    void addPage(int page, const Controls& controls);
    void perform(const WindowAction& action);
    QString check();
    QString checkPanels(int page, const Panels& panels,
                        const std::function<std::string(const std::vector<std::string>&)>& reading);
    QString checkMarker() const;
    CoilShown coilShown() const;
    QWidget* page(int index) const { return pages_->widget(index); }

    std::unique_ptr<MainWindow> window_;
    QStackedWidget* pages_ = nullptr;
    std::mt19937_64 rng_;
    std::array<std::vector<WindowAction>, 3> pageActions_;
    std::vector<WindowAction> navigation_;
    std::vector<std::pair<QSlider*, const Slider*>> boundSliders_;
    int faultMessages_ = 0;
    QString lastFaultText_;
    bool lastFaulted_ = false;
    bool coilStale_ = false; // after a fault, until a refresh of the coil page runs through
    CoilShown coilBefore_;   // at the action's start or its last refresh that ran through
    bool pageSwitched_ = false;
};

void RandomWindowSessionTest::initTestCase()
{
    // The expected texts are German; a replay from a shell in any other locale must see them too.
    window_ = std::make_unique<MainWindow>();
    window_->Form().Format = NumberFormat{","};
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    pages_ = window_->findChild<QStackedWidget*>(QStringLiteral("register"));
    QVERIFY(pages_);
    collectActions();
    OnCoilRefreshed(window_->Form().coil, [this] { coilBefore_ = coilShown(); });
}

void RandomWindowSessionTest::addPage(int index, const Controls& controls)
{
    std::vector<WindowAction>& pool = pageActions_[index];
    for (const auto& [name, model] : controls.sliders) {
        auto* slider = page(index)->findChild<QSlider*>(QString::fromLatin1(name));
        QVERIFY2(slider, name);
        boundSliders_.emplace_back(slider, model);
        // A click beside the thumb focuses the slider and pages towards the click.
        pool.push_back({QStringLiteral("click on %1").arg(QLatin1String(name)), [this, slider] {
                            int x = static_cast<int>(rng_() % static_cast<unsigned>(slider->width()));
                            QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, slider->height() / 2));
                        }});
    }
    for (const auto& [name, model] : controls.buttons) {
        auto* button = page(index)->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        pool.push_back({QString::fromLatin1(name), [button] { QTest::mouseClick(button, Qt::LeftButton); }});
    }
    for (const auto& [name, model] : controls.choices)
        for (std::size_t i = 0; i < model->Items().size(); ++i) {
            auto* radio =
                page(index)->findChild<QRadioButton*>(QStringLiteral("%1Item%2").arg(QLatin1String(name)).arg(i));
            QVERIFY2(radio, name);
            pool.push_back({radio->objectName(), [radio] { QTest::mouseClick(radio, Qt::LeftButton); }});
        }
    // Keys go to whatever holds the focus, as a user's keyboard does.
    const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    for (Qt::Key key : keys)
        for (int weight = 0; weight < 2; ++weight)
            pool.push_back({QStringLiteral("key %1").arg(QKeySequence(key).toString()), [this, key] {
                                QWidget* target = QApplication::focusWidget();
                                QTest::keyClick(target ? target : window_.get(), key);
                            }});
    pool.push_back({QStringLiteral("key Tab"), [this] {
                        QWidget* target = QApplication::focusWidget();
                        QTest::keyClick(target ? target : window_.get(), Qt::Key_Tab);
                    }});
}

void RandomWindowSessionTest::collectActions()
{
    WindowModel& form = window_->Form();
    std::map<QString, QAbstractButton*> navigation;
    for (const auto& [name, model] : NavigationButtons(form)) {
        auto* button = window_->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        navigation[QString::fromLatin1(name)] = button;
        navigation_.push_back({QString::fromLatin1(name), [this, button] {
                                   QTest::mouseClick(button, Qt::LeftButton);
                                   pageSwitched_ = true;
                               }});
    }
    // A page's widgets are made when it is first shown; the session starts on the capacitor page.
    QTest::mouseClick(navigation.at(QStringLiteral("SpuleButton")), Qt::LeftButton);
    addPage(WindowModel::spule, CoilControls(form.coil));
    QTest::mouseClick(navigation.at(QStringLiteral("ResonanceButton")), Qt::LeftButton);
    addPage(WindowModel::schwingkreis, ResonanceControls(form.resonance));
    QTest::mouseClick(navigation.at(QStringLiteral("VarCapButton")), Qt::LeftButton);
    addPage(WindowModel::drehko, VarCapControls(form.varcap));
    for (int i = 0; i < 3; ++i)
        qInfo("page %d: %zu kinds of action", i, pageActions_[i].size());
}

// Runs one action; a fault message it brings up is counted and closed with its OK button.
void RandomWindowSessionTest::perform(const WindowAction& action)
{
    coilBefore_ = coilShown();
    pageSwitched_ = false;
    action.run();
    lastFaulted_ = false;
    for (auto* box : window_->findChildren<QMessageBox*>(QStringLiteral("FaultMessage"))) {
        if (!box->isVisible())
            continue;
        ++faultMessages_;
        lastFaulted_ = true;
        lastFaultText_ = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString RandomWindowSessionTest::checkPanels(int index, const Panels& panels,
                                             const std::function<std::string(const std::vector<std::string>&)>& reading)
{
    // Every page has been shown, so each panel has its widget.
    std::vector<std::string> shown;
    for (const auto& [name, model] : panels) {
        auto* label = page(index)->findChild<QLabel*>(QString::fromLatin1(name));
        if (!label)
            return QStringLiteral("no widget %1").arg(QLatin1String(name));
        shown.push_back(label->text().toStdString());
        if (std::string e = TextFault(shown.back(), window_->Form().Format.separator); !e.empty())
            return QString::fromLatin1(name) + QLatin1Char(' ') + QString::fromStdString(e);
    }
    return QString::fromStdString(reading(shown));
}

// The red columns of the band scale's lane, as the widget paints them, are the marker the model
// keeps: three wide around MarkerX, clipped to the strip.
QString RandomWindowSessionTest::checkMarker() const
{
    auto* client = page(WindowModel::schwingkreis)->findChild<QWidget*>(QStringLiteral("Client"));
    if (!client)
        return QStringLiteral("no widget Client");
    QImage image = client->grab().toImage();
    int x = window_->Form().resonance.Scale.MarkerX;
    int row = static_cast<int>(42 * image.devicePixelRatio());
    for (int col = 0; col < image.width(); ++col) {
        bool red = image.pixel(col, row) == qRgb(0xFF, 0, 0);
        double logical = col / image.devicePixelRatio();
        bool wanted = logical >= x - 1 && logical < x + 2;
        if (red != wanted)
            return QStringLiteral("Client: column %1 %2, the marker stands at %3")
                .arg(col)
                .arg(red ? QStringLiteral("is red") : QStringLiteral("is not red"))
                .arg(x);
    }
    return {};
}

// What the coil panels' and warning's widgets show; a missing widget shows a text no state gives.
CoilShown RandomWindowSessionTest::coilShown() const
{
    const CoilCalculator& c = window_->Form().coil;
    auto* warning = page(WindowModel::spule)->findChild<QLabel*>(QStringLiteral("RatioWarningPanel"));
    CoilShown shown{{}, warning && !warning->isHidden()};
    for (const auto& [name, model] : CoilPanels(c)) {
        auto* label = page(WindowModel::spule)->findChild<QLabel*>(QString::fromLatin1(name));
        shown.panels.push_back(label ? label->text().toStdString() : "(no widget " + std::string(name) + ")");
    }
    return shown;
}

QString RandomWindowSessionTest::check()
{
    const WindowModel& form = window_->Form();
    for (QSlider* s : window_->findChildren<QSlider*>())
        if (s->value() < s->minimum() || s->value() > s->maximum())
            return s->objectName() + QStringLiteral(" outside its range");
    for (const auto& [widget, model] : boundSliders_)
        if (widget->value() != model->Position())
            return widget->objectName() + QStringLiteral(" stands elsewhere than its model");
    const VarCapCalculator& v = form.varcap;
    if (!(v.CMin <= v.CMax))
        return QStringLiteral("capacitor minimum above maximum");
    if (pages_->currentIndex() != form.Register.PageIndex())
        return QStringLiteral("the notebook shows another page than the model's");
    if (pageSwitched_ && qobject_cast<QSlider*>(QApplication::focusWidget()))
        return QStringLiteral("a slider holds the focus after a page switch");

    // Only the coil's coupling can fault; the page then keeps what the faulting handler left until a
    // refresh runs to its end.
    const CoilCalculator& c = form.coil;
    if (!page(WindowModel::spule)->findChild<QLabel*>(QStringLiteral("RatioWarningPanel")))
        return QStringLiteral("no widget RatioWarningPanel");
    if (!coilStale_ && !lastFaulted_)
        if (QString e = checkPanels(WindowModel::spule, CoilPanels(c),
                                    [&](const std::vector<std::string>& shown) {
                                        return CoilReading(c, shown, coilShown().warning);
                                    });
            !e.isEmpty())
            return e;
    if (std::string e = CoilAgreement(coilShown(), coilBefore_, CoilTextsOf(c), lastFaulted_, coilStale_); !e.empty())
        return QString::fromStdString(e);
    if (QString e = checkPanels(WindowModel::drehko, VarCapPanels(v),
                                [&v](const std::vector<std::string>& shown) { return VarCapReading(v, shown); });
        !e.isEmpty())
        return e;
    const ResonanceCalculator& r = form.resonance;
    if (QString e = checkPanels(WindowModel::schwingkreis, ResonancePanels(r),
                                [&r](const std::vector<std::string>& shown) { return ResonanceReading(r, shown); });
        !e.isEmpty())
        return e;
    if (pages_->currentIndex() == WindowModel::schwingkreis)
        return checkMarker();
    return {};
}

void RandomWindowSessionTest::thousandsOfUserEventsKeepEveryPanelTrueToTheState()
{
    const std::uint64_t seed = SeedForRun();
    qInfo("window session seed %llu (replay with TIRAFON_SEED=%llu)", static_cast<unsigned long long>(seed),
          static_cast<unsigned long long>(seed));
    rng_.seed(seed);
    std::deque<QString> recent;
    auto fail = [&](int i, const QString& what) {
        QString text = QStringLiteral("seed %1, action %2: %3\nlast actions:").arg(seed).arg(i).arg(what);
        for (const QString& a : recent)
            text += QStringLiteral("\n  ") + a;
        return text.toLocal8Bit();
    };
    auto run = [&](const WindowAction& a) {
        perform(a);
        recent.push_back(a.name);
        if (recent.size() > 30)
            recent.pop_front();
    };

    // The way to the division by 0 turns (see the model's session): 2 turns, smallest pitch, fixed
    // length, largest pitch, then a length change. The message names the fault, and a turns move
    // (3 turns on 6 mm) mends the page.
    auto find = [this](const QString& name) { return window_->findChild<QWidget*>(name); };
    auto key = [&](const char* slider, Qt::Key k) {
        return WindowAction{QStringLiteral("%1 key").arg(QLatin1String(slider)), [&, slider, k] {
                                QWidget* w = find(QString::fromLatin1(slider));
                                w->setFocus(Qt::MouseFocusReason); // as the click that focuses it
                                QTest::keyClick(w, k);
                            }};
    };
    auto click = [&](const char* name) {
        return WindowAction{QString::fromLatin1(name),
                            [&, name] { QTest::mouseClick(find(QString::fromLatin1(name)), Qt::LeftButton); }};
    };
    for (const WindowAction& a : {click("SpuleButton"), key("AnzTrack", Qt::Key_Home), key("AbstTrack", Qt::Key_Home),
                                  click("ModusRadioItem1"), key("AbstTrack", Qt::Key_End)}) {
        run(a);
        QVERIFY2(check().isEmpty(), fail(0, check()));
    }
    QCOMPARE(window_->Form().coil.Anz, 0);
    run(key("LngTrack", Qt::Key_Right));
    QVERIFY2(faultMessages_ == 1, "the division by 0 turns brought up no fault message");
    QVERIFY(lastFaultText_.contains(QStringLiteral("Division durch Null")));
    QCOMPARE(window_->Form().coil.Lng, 6.0);
    QVERIFY2(check().isEmpty(), fail(0, check()));
    run(key("AnzTrack", Qt::Key_Right));
    QVERIFY2(check().isEmpty() && !coilStale_, fail(0, check()));
    QCOMPARE(window_->Form().coil.AbstPanel.Caption(), "2,00  mm");

    for (int i = 1; i <= ActionsPerRun; ++i) {
        int p = pages_->currentIndex();
        bool navigate = p > WindowModel::drehko || pageActions_[p].empty() || rng_() % 100 < 5;
        const std::vector<WindowAction>& pool = navigate ? navigation_ : pageActions_[p];
        run(pool[rng_() % pool.size()]);
        QString broken = check();
        QVERIFY2(broken.isEmpty(), fail(i, broken));
    }
    qInfo("%d actions, %d fault messages closed", ActionsPerRun, faultMessages_);
}

QTEST_MAIN(RandomWindowSessionTest)
#include "RandomWindowSessionTest.moc"
