#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <utility>
#include <vector>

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
int openBoxes = 0;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>>& waiting()
{
    static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> list;
    return list;
}

// Counts a box as open for as long as it lives; the last one to close lets the waiting work run.
struct OpenBox {
    OpenBox() { ++openBoxes; }
    ~OpenBox()
    {
        if (--openBoxes > 0)
            return;
        for (auto& [context, fn] : std::exchange(waiting(), {}))
            if (context)
                QMetaObject::invokeMethod(context.data(), std::move(fn), Qt::QueuedConnection);
    }
};
} // namespace

bool boxOpen() { return openBoxes > 0; }

void whenNoBoxOpen(QObject* context, std::function<void()> fn)
{
    if (openBoxes == 0)
        fn();
    else
        waiting().emplace_back(context, std::move(fn));
}

void setBoxHook(BoxHook hook) { boxHook() = std::move(hook); }

void showMessage(QWidget* parent, const QString& caption, const QString& text)
{
    const OpenBox open;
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
    const OpenBox open;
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
