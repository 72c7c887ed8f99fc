#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace vexa::ui {

namespace {
BoxHook& boxHook()
{
    static BoxHook hook;
    return hook;
}
std::function<void()>& beepHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void setBoxHook(BoxHook hook) { boxHook() = std::move(hook); }

void showMessage(QWidget* parent, const QString& caption, const QString& text)
{
    if (boxHook()) {
        boxHook()({BoxKind::Information, caption, text});
        return;
    }
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void showInformation(QWidget* parent, const QString& text) { showMessage(parent, QStringLiteral("Information"), text); }

bool askQuestion(QWidget* parent, const QString& caption, const QString& text)
{
    if (boxHook())
        return boxHook()({BoxKind::Question, caption, text});
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }

void beep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

} // namespace vexa::ui
