#include "view/widgets/WishDialog.h"

#include "view/bind/Binding.h"
#include "view/widgets/DialogFrame.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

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
    WishDialog(Binding& b, Wish wish, QWidget* parent) : QDialog(parent), b_(b), wish_(wish)
    {
        const WishQuestion q = Question(b.form, wish);
        setObjectName(QStringLiteral("WishDialog"));
        setAttribute(Qt::WA_DeleteOnClose);
        setModal(true);
        setWindowTitle(text(q.title));
        auto* layout = new QVBoxLayout(this);
        auto* prompt = new QLabel(text(q.prompt), this);
        prompt->setObjectName(QStringLiteral("WishPrompt"));
        entry_ = new QLineEdit(text(q.start), this);
        entry_->setObjectName(QStringLiteral("WishEntry"));
        entry_->selectAll(); // typing replaces the shown value
        prompt->setBuddy(entry_);
        entry_->setAccessibleName(prompt->text());
        line_ = new QLabel(this);
        line_->setObjectName(QStringLiteral("WishLine"));
        line_->hide(); // one line, shown when there is something to say
        auto* buttons = new QDialogButtonBox(this);
        QPushButton* set = buttons->addButton(QStringLiteral("Setzen"), QDialogButtonBox::AcceptRole);
        set->setDefault(true);
        buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(prompt);
        layout->addWidget(entry_);
        layout->addWidget(line_);
        layout->addWidget(buttons);
        FrameFixedDialog(this, entry_);
    }

    void accept() override
    {
        const WishAnswer answer = Grant(b_.form, wish_, entry_->text().toStdString());
        // As after a move by hand, the slider holds the focus, so the arrow keys go on from there; in
        // the window behind the dialog it takes it when the window is active again.
        if (QSlider* moved = answer.moved ? b_.sliders.value(&MovedSlider(b_.form, wish_)) : nullptr)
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
    Wish wish_;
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
        auto* dialog = new WishDialog(b, wish, panel->window());
        dialog->open();
    });
}
