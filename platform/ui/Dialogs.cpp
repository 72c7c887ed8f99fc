#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace vexa::ui {

namespace {
QWidget* windowOf(QObject* parent)
{
    for (QObject* o = parent; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<QWidget*>(o);
    return nullptr;
}

bool present(QObject* parent, const BoxRequest& request)
{
    QWidget* widget = windowOf(parent);
    if (request.kind == BoxKind::Question)
        return QMessageBox::question(widget, request.caption, request.text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    QMessageBox box(QMessageBox::Information, request.caption, request.text, QMessageBox::Ok, widget);
    box.exec();
    return true;
}
} // namespace

void installWidgetBoxes()
{
    setBoxPresenter(&present);
    setBeepPresenter([] { QApplication::beep(); });
}

} // namespace vexa::ui
