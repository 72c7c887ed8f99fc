// Readings: "Read data", compression replies, curve downloads, the two charts.
#include "Main_2751K.h"

void TForm1::setupMeasurements() {}
void TForm1::btnReaddataClick() {}
void TForm1::GestionCompGasolina(const QString&) {}
void TForm1::GestionCompDiesel(const QString&) {}
void TForm1::NumDatosHP(const QString&) {}
void TForm1::NumDatosTurbo(const QString&) {}
void TForm1::NumDatosFSI(const QString&) {}
void TForm1::NumDatosTDI(const QString&) {}
void TForm1::SampleReply(const QString&) {}
void TForm1::btn1Click() {}
void TForm1::hideCharts() {}
QPicture TForm1::chart1Picture() { return {}; }
QPicture TForm1::Chart2Picture() { return {}; }
