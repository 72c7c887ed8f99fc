// The current vehicle's strip in the main window and its "Vehicle..." dialog.
#include "VehicleStrip.h"

#include "model/CurrentVehicle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>

using vexa::history::Vehicle;
using vexa::model::CurrentVehicle;
using vexa::model::VehicleChoice;

namespace {

// Item data role one above Qt::UserRole that holds the choice's index in m_current.matches().
// Qt::UserRole itself carries the bare plate for the completer, so the row has to travel in a role
// of its own.
constexpr int kRowOfChoice = Qt::UserRole + 1;

// The German locale groups thousands with a dot, so 123456 becomes "123.456 km".
QString mileageText(qint64 km) { return QLocale(QLocale::German).toString(km) + QStringLiteral(" km"); }

// The details other than the plate, in one line.
QString detailsLine(const Vehicle& v, std::optional<qint64> lastMileage)
{
    // Parts go in a fixed order: make and model, engine code, customer, then mileage. Empty texts
    // are skipped, so no stray separators appear.
    QStringList parts;
    for (const QString& s : {v.makeModel, v.engineCode, v.customer})
        if (!s.isEmpty())
            parts << s;
    // This visit's mileage wins. The last visit's is shown only when none is entered. Example:
    // makeModel "Golf", everything else empty, mileage unset, lastMileage 98000 gives "Golf · last
    // visit 98.000 km".
    if (v.mileage)
        parts << mileageText(*v.mileage);
    else if (lastMileage)
        parts << QCoreApplication::translate("VehicleStrip", "last visit %1").arg(mileageText(*lastMileage));
    // Empty when nothing but the plate is known; showCurrent and matchesFound test for that.
    return parts.join(QStringLiteral(" · "));
}

// The other details in the room the strip leaves: cut with "…" when they do not fit; the whole
// line is the label's text and its tool tip.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    // A minimum width of zero lets the layout squeeze the label to any width. paintEvent then
    // elides, instead of the label's text forcing the strip wider.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    // Replaces QLabel's painting, so the text is cut to the contents width with "…" rather than
    // clipped.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The colour follows the enabled state: showCurrent disables the label when there is
        // nothing to show, and it is then painted greyed.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(contentsRect(), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
    }
};

// Makes a named line edit holding at most the history's field limit in characters.
QLineEdit* lineEdit(const char* name, const QString& text, QWidget* parent)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(int(vexa::history::kFieldLimit));
    return e;
}

} // namespace

// --- the dialog ---

VehicleDialog::VehicleDialog(const Vehicle& v, std::optional<qint64> lastMileage, QWidget* parent)
    : QDialog(parent), m_original(v)
{
    setObjectName(QStringLiteral("VehicleDialog"));
    setWindowTitle(tr("Vehicle"));
    edPlate = lineEdit("edPlate", v.plate, this);
    edVin = lineEdit("edVin", v.vin, this);
    edMakeModel = lineEdit("edMakeModel", v.makeModel, this);
    edEngineCode = lineEdit("edEngineCode", v.engineCode, this);
    edEngineCode->setToolTip(tr("The engine code selects the engine's limits and reference curves."));
    // An unknown mileage leaves the field empty, which vehicle() reads back as no mileage.
    edMileage = lineEdit("edMileage", v.mileage ? QString::number(*v.mileage) : QString(), this);
    // Only whole numbers from 0 to 9999999 can be typed; the field may still be left empty.
    edMileage->setValidator(new QIntValidator(0, 9999999, edMileage));
    // The last visit's mileage is only a placeholder, never entered as this visit's value.
    if (lastMileage)
        edMileage->setPlaceholderText(tr("last visit: %1").arg(mileageText(*lastMileage)));
    edCustomer = lineEdit("edCustomer", v.customer, this);
    edContact = lineEdit("edContact", v.contact, this);
    edContact->setToolTip(tr("Phone or e-mail of the customer"));
    edNotes = new QPlainTextEdit(v.notes, this);
    edNotes->setObjectName(QStringLiteral("edNotes"));
    edNotes->setTabChangesFocus(true);
    edNotes->setToolTip(tr("Notes of this visit, kept with its readings"));
    // The height fits four lines of text plus 10 pixels for the frame.
    edNotes->setFixedHeight(edNotes->fontMetrics().lineSpacing() * 4 + 10);

    auto* form = new QFormLayout;
    form->addRow(tr("Registration &plate"), edPlate);
    form->addRow(tr("&VIN"), edVin);
    form->addRow(tr("&Make and model"), edMakeModel);
    form->addRow(tr("&Engine code"), edEngineCode);
    form->addRow(tr("M&ileage now (km)"), edMileage);
    form->addRow(tr("C&ustomer"), edCustomer);
    form->addRow(tr("C&ontact"), edContact);
    form->addRow(tr("&Notes"), edNotes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(buttons);
    // At least twenty widths of 'W', so a long plate fits in full.
    edPlate->setMinimumWidth(edPlate->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 20);
}

// Starts from m_original, so every field the dialog does not show is handed back unchanged. All
// the single-line texts are trimmed.
Vehicle VehicleDialog::vehicle() const
{
    Vehicle v = m_original;
    v.plate = edPlate->text().trimmed();
    v.vin = edVin->text().trimmed();
    v.makeModel = edMakeModel->text().trimmed();
    v.engineCode = edEngineCode->text().trimmed();
    bool ok = false;
    // Empty or non-numeric text sets ok to false, and the mileage becomes unset. " 12345 " trims
    // to 12345.
    const qint64 km = edMileage->text().trimmed().toLongLong(&ok);
    v.mileage = ok ? std::optional<qint64>(km) : std::nullopt;
    v.customer = edCustomer->text().trimmed();
    v.contact = edContact->text().trimmed();
    // Notes keep their spaces and line breaks but are cut to kNotesLimit.
    v.notes = vexa::history::limitedText(edNotes->toPlainText(), vexa::history::kNotesLimit);
    return v;
}

// --- the strip ---

VehicleStrip::VehicleStrip(CurrentVehicle& current, QWidget* parent) : QWidget(parent), m_current(current)
{
    setObjectName(QStringLiteral("pnlVehicle"));
    // Default: the dialog runs modally, and only Accept counts as true.
    execDialog = [](VehicleDialog& d) { return d.exec() == QDialog::Accepted; };

    lblPlate = new QLabel(tr("Pl&ate"), this);
    lblPlate->setObjectName(QStringLiteral("lblPlate"));
    edPlate = new QLineEdit(this);
    edPlate->setObjectName(QStringLiteral("edCurrentPlate"));
    edPlate->setMaxLength(int(vexa::history::kFieldLimit));
    edPlate->setPlaceholderText(tr("no vehicle"));
    edPlate->setToolTip(tr("The vehicle being tested: every reading is kept with it"));
    edPlate->setAccessibleName(tr("Registration plate"));
    edPlate->setClearButtonEnabled(true);
    lblPlate->setBuddy(edPlate);
    lblVehicle = new ElidingLabel(this);
    // Ignored horizontal policy: the label takes whatever room the other widgets leave, not the
    // width of its text.
    lblVehicle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblVehicle->setObjectName(QStringLiteral("lblVehicle"));
    lblVehicle->setAccessibleName(tr("Current vehicle"));
    lblVehicle->setTextFormat(Qt::PlainText);
    btnVehicle = new QPushButton(tr("&Vehicle..."), this);
    btnVehicle->setObjectName(QStringLiteral("btnVehicle"));
    btnVehicle->setToolTip(tr("VIN, make and model, engine code, mileage, customer and notes"));
    btnNewVehicle = new QPushButton(tr("&New"), this);
    btnNewVehicle->setObjectName(QStringLiteral("btnNewVehicle"));
    btnNewVehicle->setToolTip(tr("Start with the next vehicle: the readings that follow are kept without this one"));
    // Not auto-default, so neither button becomes the default button when it takes the focus.
    for (QPushButton* b : {btnVehicle, btnNewVehicle})
        b->setAutoDefault(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(lblPlate);
    row->addWidget(edPlate);
    // Stretch factor 1: all spare width goes to the details label.
    row->addWidget(lblVehicle, 1);
    row->addWidget(btnVehicle);
    row->addWidget(btnNewVehicle);
    edPlate->setFixedWidth(120);

    // Rebuilt from m_current.matches() by matchesFound.
    m_matchList = new QStandardItemModel(this);
    completer = new QCompleter(m_matchList, this);
    completer->setObjectName(QStringLiteral("PlateCompleter"));
    // The history matches the typed text its own way ("1234bcd" finds "1234 BCD"): the list shows
    // what it found, unfiltered; choosing a row puts its plate into the field.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // The completer puts the UserRole data into the field: the plate alone, not the displayed line
    // with its details.
    completer->setCompletionRole(Qt::UserRole);
    completer->setMaxVisibleItems(10);
    completer->popup()->setObjectName(QStringLiteral("PlatePopup"));
    completer->popup()->setFont(font());
    edPlate->setCompleter(completer);

    // textEdited fires only for the user's typing, not for setText, so showCurrent writing the
    // plate starts no search.
    connect(edPlate, &QLineEdit::textEdited, this, &VehicleStrip::plateEdited);
    // Fires on Return or on focus loss. The filter below covers a focus loss this signal misses.
    connect(edPlate, &QLineEdit::editingFinished, this, &VehicleStrip::plateFinished);
    // Leaving the field while the list is open sends no editingFinished: the plate counts all the same.
    edPlate->installEventFilter(this);
    // The index points into m_matchList; kRowOfChoice turns it back into the row of
    // m_current.matches().
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { chooseMatch(index.data(kRowOfChoice).toInt()); });
    connect(btnVehicle, &QPushButton::clicked, this, &VehicleStrip::btnVehicleClick);
    connect(btnNewVehicle, &QPushButton::clicked, this, &VehicleStrip::btnNewVehicleClick);
    // Matches come back through this signal, not as a return value of findMatches, so an answer
    // may arrive after further typing.
    connect(&m_current, &CurrentVehicle::matchesFound, this, &VehicleStrip::matchesFound);
    connect(&m_current, &CurrentVehicle::changed, this, &VehicleStrip::showCurrent);
    // Shows the vehicle already set when the strip is built.
    showCurrent();
}

// A focus loss not caused by the popup commits the plate. This happens unless the focus moved to
// the field itself, to the popup, or to a widget inside the popup. The event is always passed on.
bool VehicleStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edPlate && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // The widget now holding the focus, or null when focus left the application.
        QWidget* to = QApplication::focusWidget();
        QWidget* popup = completer->popup();
        if (to != edPlate && to != popup && !(to && popup->isAncestorOf(to))) {
            popup->hide();
            plateFinished();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Every keystroke asks for matches with the untrimmed text; matchesFound compares against that
// same text.
void VehicleStrip::plateEdited(const QString& text) { m_current.findMatches(text); }

// Removes the filter and every connection from the field, the completer and the current vehicle to
// this strip. After this, a focus loss while the window closes no longer calls plateFinished.
void VehicleStrip::detach()
{
    edPlate->removeEventFilter(this);
    edPlate->disconnect(this);
    completer->disconnect(this);
    m_current.disconnect(this);
}

void VehicleStrip::matchesFound()
{
    // matchesFor is compared with the untrimmed text that plateEdited sent.
    if (m_current.matchesFor() != edPlate->text())
        return; // typed on meanwhile: the answer to that is on its way
    // The list is rebuilt whole on each answer; a row's position is its index in matches().
    m_matchList->clear();
    const QList<VehicleChoice>& found = m_current.matches();
    for (int i = 0; i < found.size(); ++i) {
        const VehicleChoice& c = found[i];
        const QString details = detailsLine(c.vehicle, c.lastMileage);
        // Shown as "plate — details", or the plate alone when detailsLine is empty.
        auto* item = new QStandardItem(details.isEmpty() ? c.vehicle.plate : c.vehicle.plate + QStringLiteral(" — ") + details);
        item->setData(c.vehicle.plate, Qt::UserRole);
        item->setData(i, kRowOfChoice);
        item->setEditable(false);
        m_matchList->appendRow(item);
    }
    // The popup opens only while the field has focus, so an answer arriving after the user left
    // the field pops nothing up.
    if (found.isEmpty())
        completer->popup()->hide();
    else if (edPlate->hasFocus())
        completer->complete(popupRect());
}

QRect VehicleStrip::popupRect() const
{
    // Wide enough for a plate with its make, model and customer: from the field to the strip's end.
    return QRect(0, 0, std::max(edPlate->width(), width() - edPlate->x()), edPlate->height());
}

// A row outside the current matches is ignored. This can happen when the list was cleared or
// replaced in the meantime.
void VehicleStrip::chooseMatch(int row)
{
    const QList<VehicleChoice>& found = m_current.matches();
    if (row < 0 || row >= found.size())
        return;
    m_current.choose(found[row]);
    completer->popup()->hide();
}

// The plate is compared trimmed; retyping the current plate changes nothing. Otherwise a full
// match is looked for, or a fresh vehicle is set.
void VehicleStrip::plateFinished()
{
    const QString typed = edPlate->text().trimmed();
    const Vehicle& now = m_current.vehicle();
    if (typed == now.plate)
        return;
    // A known plate typed in full (in any spelling) is that vehicle, as if chosen from the list.
    const QList<VehicleChoice>& found = m_current.matches();
    for (int row = 0; row < found.size(); ++row) {
        // An empty plate never matches. Clearing the field therefore sets a vehicle with an empty
        // plate rather than choosing one.
        if (!typed.isEmpty() && vexa::history::matchKey(found[row].vehicle.plate) == vexa::history::matchKey(typed)) {
            chooseMatch(row);
            return;
        }
    }
    // Another plate is another vehicle: the details of the one before do not carry over.
    Vehicle v;
    v.plate = typed;
    m_current.setVehicle(v);
}

void VehicleStrip::btnVehicleClick()
{
    // Committed before the dialog opens, so the dialog shows the plate as typed.
    plateFinished(); // a plate still being typed counts
    VehicleDialog dialog(m_current.vehicle(), m_current.lastMileage(), window());
    if (!execDialog(dialog))
        return;
    const Vehicle v = dialog.vehicle();
    // Known mileage stays known only while it is the same vehicle.
    m_current.setVehicle(v, v.plate == m_current.vehicle().plate ? m_current.lastMileage() : std::nullopt);
}

void VehicleStrip::btnNewVehicleClick()
{
    // After clearing, the old matches are dropped from the list, and the cursor is put in the
    // empty plate field.
    m_current.clear();
    m_matchList->clear();
    edPlate->setFocus();
}

// Called on each CurrentVehicle::changed and once at construction.
void VehicleStrip::showCurrent()
{
    const Vehicle& v = m_current.vehicle();
    // Written only when the plates differ after trimming. Text typed with surrounding spaces is
    // then left as it is, along with its cursor.
    if (edPlate->text().trimmed() != v.plate)
        edPlate->setText(v.plate);
    const QString details = detailsLine(v, m_current.lastMileage());
    // Three cases: no vehicle set, a plate with no other details, or the details line.
    lblVehicle->setText(!m_current.isSet()   ? tr("No vehicle: readings are kept without one")
                        : details.isEmpty() ? tr("Vehicle... for its other details")
                                            : details);
    lblVehicle->setToolTip(lblVehicle->text());
    // Greyed out unless there are real details to show; ElidingLabel picks the disabled colour.
    lblVehicle->setEnabled(m_current.isSet() && !details.isEmpty());
}
