#pragma once

// The vehicle being tested, in the main window's top strip: its plate (known vehicles offered as
// it is typed; choosing one fills the rest from its last visit), a line of its other details, the
// "Vehicle..." dialog with all of them, and "New" for the next vehicle. A panel over the model's
// current vehicle: every reading completed while one is set is kept with it.

#include "history/KeptTest.h"

#include <QDialog>
#include <QWidget>

#include <optional>

class QCompleter;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;

namespace vexa::model {
class CurrentVehicle;
}

// Every detail of one vehicle, as the workshop enters them.
class VehicleDialog : public QDialog {
    Q_OBJECT
public:
    // LASTMILEAGE: shown as a hint in the mileage field, which is for this visit.
    VehicleDialog(const vexa::history::Vehicle& vehicle, std::optional<qint64> lastMileage, QWidget* parent = nullptr);
    vexa::history::Vehicle vehicle() const;

    QLineEdit* edPlate = nullptr;
    QLineEdit* edVin = nullptr;
    QLineEdit* edMakeModel = nullptr;
    QLineEdit* edEngineCode = nullptr;
    QLineEdit* edMileage = nullptr;
    QLineEdit* edCustomer = nullptr;
    QLineEdit* edContact = nullptr;
    QPlainTextEdit* edNotes = nullptr;

private:
    vexa::history::Vehicle m_original; // what the dialog does not show stays as it was
};

class VehicleStrip : public QWidget {
    Q_OBJECT
public:
    VehicleStrip(vexa::model::CurrentVehicle& current, QWidget* parent);
    // The current vehicle is about to go (the window closes): the strip stops reacting to its
    // field and to the vehicle.
    void detach();

    // "Vehicle...": the dialog; its details become the current vehicle's when accepted.
    void btnVehicleClick();
    // "New": no vehicle set; the plate field is ready for the next one.
    void btnNewVehicleClick();
    // Chooses the known vehicle at ROW of the offered list, as a click in it would.
    void chooseMatch(int row);
    // The offered list (a row a vehicle: plate, make and model, customer).
    QStandardItemModel* matchList() const { return m_matchList; }

    // Shows the dialog; replaced by the tests. True when accepted.
    std::function<bool(VehicleDialog&)> execDialog;

    QLabel* lblPlate = nullptr;
    QLineEdit* edPlate = nullptr;
    QLabel* lblVehicle = nullptr; // the other details in one line
    QPushButton* btnVehicle = nullptr;
    QPushButton* btnNewVehicle = nullptr;
    QCompleter* completer = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void plateEdited(const QString& text);
    void plateFinished();
    void matchesFound();
    void showCurrent();
    QRect popupRect() const;

    vexa::model::CurrentVehicle& m_current;
    QStandardItemModel* m_matchList = nullptr;
};
