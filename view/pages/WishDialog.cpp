#include "view/pages/WishDialog.h"

#include "view/bind/Binding.h"
#include "view/widgets/DialogFrame.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <utility>

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Enter grants the wish. It closes the dialog once the page's panel shows the value as typed would
// show; a text that is no value, or a wish the panel cannot show (whose nearest value is then set),
// keeps it open with one line saying so, and Escape closes it.
class WishDialog : public QDialog {
public:
    WishDialog(Binding& b, WishAsk ask, QWidget* parent) : QDialog(parent), b_(b), ask_(std::move(ask))
    {
        const WishQuestion& q = ask_.question;
        setObjectName(QStringLiteral("WishDialog"));
        setAttribute(Qt::WA_DeleteOnClose);
        setModal(true);
        setWindowTitle(text(q.title));
        auto* layout = new QVBoxLayout(this);
        auto* prompt = new QLabel(text(q.prompt), this);
        prompt->setObjectName(QStringLiteral("WishPrompt"));
        QWidget* field = nullptr;
        if (ask_.choices.empty()) {
            entry_ = new QLineEdit(text(q.start), this);
            field = entry_;
        } else {
            // A list of choices that also takes a typed answer; the first is chosen to begin with.
            auto* choices = new QComboBox(this);
            choices->setObjectName(QStringLiteral("WishChoices"));
            choices->setEditable(true);
            choices->setInsertPolicy(QComboBox::NoInsert);
            for (const std::string& choice : ask_.choices)
                choices->addItem(text(choice));
            if (!q.start.empty())
                choices->setEditText(text(q.start));
            entry_ = choices->lineEdit();
            choices->setAccessibleName(prompt->text());
            field = choices;
        }
        entry_->setObjectName(QStringLiteral("WishEntry"));
        entry_->selectAll(); // typing replaces the shown value
        prompt->setBuddy(field);
        entry_->setAccessibleName(prompt->text());
        line_ = new QLabel(this);
        line_->setObjectName(QStringLiteral("WishLine"));
        line_->setWordWrap(!ask_.choices.empty()); // its lines are long: as wide as the list
        line_->hide();                             // one line, shown when there is something to say
        auto* buttons = new QDialogButtonBox(this);
        QPushButton* set = buttons->addButton(QStringLiteral("Setzen"), QDialogButtonBox::AcceptRole);
        set->setDefault(true);
        buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(prompt);
        layout->addWidget(field);
        layout->addWidget(line_);
        layout->addWidget(buttons);
        FrameFixedDialog(this, entry_);
    }

    void accept() override
    {
        const WishAnswer answer = ask_.grant(entry_->text().toStdString());
        // As after a move by hand, the slider holds the focus, so the arrow keys go on from there; in
        // the window behind the dialog it takes it when the window is active again.
        if (QSlider* moved = answer.moved ? b_.sliders.value(&ask_.moved()) : nullptr)
            moved->setFocus(Qt::OtherFocusReason);
        if (answer.done) {
            QDialog::accept();
            return;
        }
        line_->setText(text(answer.line));
        line_->show();
        adjustSize();                                    // as wide as the line
        entry_->setAccessibleDescription(line_->text()); // read with the field that keeps the focus
        entry_->selectAll();
        entry_->setFocus();
    }

private:
    Binding& b_;
    WishAsk ask_;
    QLineEdit* entry_;
    QLabel* line_;
};

const char* actionName(Wish wish)
{
    switch (wish) {
    case Wish::TurnsForInductance:
        return "TurnsForInductance";
    case Wish::CapacitanceForFrequency:
        return "CapacitanceForFrequency";
    case Wish::InductanceForFrequency:
        break;
    }
    return "InductanceForFrequency";
}

} // namespace

void OfferWish(Binding& b, QLabel* panel, Wish wish, const QKeySequence& key)
{
    auto* action = new QAction(text(Question(b.form, wish).title) + QStringLiteral(" …"), panel);
    action->setObjectName(QString::fromLatin1(actionName(wish)));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut); // active while the panel, and so its page, is shown
    // The panel's own actions join its context menu below "Kopieren" (see Widgets).
    panel->addAction(action);
    QObject::connect(action, &QAction::triggered, panel, [&b, panel, wish] {
        OpenWishDialog(b, panel->window(),
                       {Question(b.form, wish),
                        {},
                        [&b, wish](const std::string& typed) { return Grant(b.form, wish, typed); },
                        [&b, wish]() -> const Slider& { return MovedSlider(b.form, wish); }});
    });
}

void OpenWishDialog(Binding& b, QWidget* parent, WishAsk ask)
{
    auto* dialog = new WishDialog(b, std::move(ask), parent);
    dialog->open();
}
