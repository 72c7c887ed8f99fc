// The vehicle being tested: the strip right of the USB logo, over the model's current vehicle.
#include "Main_2751K.h"

#include "VehicleStrip.h"
#include "model/CurrentVehicle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void TForm1::setupVehicle()
{
    // The free room right of the USB logo, above the chart.
    pnlVehicle = new VehicleStrip(m_model->currentVehicle(), this);
    pnlVehicle->setGeometry(130, 4, 640, 26);
    // Tab: the vehicle comes before the test, the rest of the order stays.
    QWidget* beforeTest = RadioGroup1Items->buttons().first()->previousInFocusChain();
    setTabOrder(beforeTest, pnlVehicle->edPlate);
    setTabOrder(pnlVehicle->edPlate, pnlVehicle->btnVehicle);
    setTabOrder(pnlVehicle->btnVehicle, pnlVehicle->btnNewVehicle);
}
