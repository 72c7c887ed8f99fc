// The vehicle being tested: the strip right of the USB logo, over the model's current vehicle.
#include "Main_2751K.h"

#include "VehicleStrip.h"
#include "history/HistoryKeeper.h"
#include "model/CurrentVehicle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void TForm1::setupVehicle()
{
    // The free room right of the USB logo, above the chart.
    pnlVehicle = new VehicleStrip(m_model->currentVehicle(), Panel);
    pnlVehicle->setGeometry(130, 4, 640, 26);
    // Tab: the vehicle comes before the test, the rest of the order stays.
    QWidget* beforeTest = RadioGroup1Items->buttons().first()->previousInFocusChain();
    setTabOrder(beforeTest, pnlVehicle->edPlate);
    setTabOrder(pnlVehicle->edPlate, pnlVehicle->btnVehicle);
    setTabOrder(pnlVehicle->btnVehicle, pnlVehicle->btnNewVehicle);
    // A reference marked or limits changed since are used from the next reading on.
    if (vexa::history::HistoryKeeper* keeper = m_model->historyKeeper())
        connect(keeper, &vexa::history::HistoryKeeper::kept, this,
                [this] { m_model->currentVehicle().refreshEngine(); });
}
