/*
 * Turns the requests of the shared box layer into Qt message boxes. installWidgetBoxes registers
 * present as the box presenter and the system beep as the beep presenter. present finds the
 * nearest widget up the parent chain and asks questions as Yes/No with No as the default. Other
 * requests become information boxes, switched to rich text through commandsKeptWhole when a line
 * is indented by four blanks.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QWidget>

namespace vexa::ui {

namespace {
// Starts at parent itself and returns the first widget found, or null, which leaves the box
// without an owner window.
QWidget* windowOf(QObject* parent)
{
    for (QObject* o = parent; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<QWidget*>(o);
    return nullptr;
}

} // namespace

QString commandsKeptWhole(const QString& text)
{
    QString html;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        line.remove(QLatin1Char('\r'));
        // Example: "Run:\n    make" gives "Run:" with no <br>, because the next line is indented,
        // then a pre-formatted paragraph holding <code>make</code>.
        if (line.startsWith(QLatin1String("    ")))
            html += QStringLiteral("<p style=\"white-space:pre; margin-left:16px\"><code>%1</code></p>")
                        .arg(line.trimmed().toHtmlEscaped());
        else
            html += line.toHtmlEscaped() + (i + 1 < lines.size() && !lines[i + 1].startsWith(QLatin1String("    "))
                                                  ? QStringLiteral("<br>")
                                                  : QString());
    }
    return html;
}

namespace {

bool present(QObject* parent, const BoxRequest& request)
{
    QWidget* widget = windowOf(parent);
    if (request.kind == BoxKind::Question)
        return QMessageBox::question(widget, request.caption, request.text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    QMessageBox box(QMessageBox::Information, request.caption, request.text, QMessageBox::Ok, widget);
    if (request.text.contains(QLatin1String("\n    "))) {
        // An indented line is a command to type: it is kept on one line and can be selected and copied.
        box.setTextFormat(Qt::RichText);
        box.setText(commandsKeptWhole(request.text));
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    QCheckBox* check = nullptr;
    // The check box appears only when the request has both a place for its result and a label; its
    // state is written back after exec returns.
    if (request.checked && !request.checkBoxText.isEmpty()) {
        check = new QCheckBox(request.checkBoxText);
        check->setChecked(*request.checked);
        box.setCheckBox(check);
    }
    box.exec();
    if (check)
        *request.checked = check->isChecked();
    return true;
}
} // namespace

void installWidgetBoxes()
{
    setBoxPresenter(&present);
    setBeepPresenter([] { QApplication::beep(); });
}

} // namespace vexa::ui
