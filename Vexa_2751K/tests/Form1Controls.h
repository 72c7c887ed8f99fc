/*
 * Gathers the main window's widgets into one struct by looking up each one's object name, so tests
 * and tools reach them without the window exposing them. controlsOf searches the window's children
 * on every call, so the result holds whatever widgets carry those names at that moment.
 * reportProjectOf returns the project the Report button would open for a radio-group item.
 */
#pragma once

// The main window's controls as a user finds them: by their object names. For the tests and
// the tools that drive the window.

#include "Main_2751K.h"
#include "charts/CompressionChart.h"
#include "charts/CurveChart.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <array>

struct Form1Controls {
    QLabel* imgUsb;
    QGroupBox* RadioGroup1;
    QButtonGroup* RadioGroup1Items;
    QLabel* Image1;
    QPushButton* btnHome;
    QPushButton* btnReaddata;
    QPushButton* btnReport;
    QPushButton* btnHistory;
    QPushButton* btnEEPROM;
    QPushButton* btn1;
    QPushButton* btn2;
    QPushButton* btn3;
    QPushButton* btn4;
    QPushButton* btn5;
    QPushButton* btn6;
    QStatusBar* StatusBar;
    // Index 0 is the label named StatusPanel0, and index 1 is StatusPanel1.
    std::array<QLabel*, 2> StatusPanels;
    vexa::ui::LogMemo* Memo1;
    vexa::ui::GradientProgressBar* pb1;
    vexa::measurements::CompressionChart* chart1;
    vexa::measurements::CurveChart* Chart2;
};

inline Form1Controls controlsOf(const TForm1& form)
{
    // The typed null pointer only carries the type T into the generic lambda. A missing control
    // stops a debug build with its name; in a release build Q_ASSERT_X does nothing and the field
    // is nullptr.
    const auto find = [&form](auto* type, const char* name) {
        using T = std::remove_pointer_t<decltype(type)>;
        T* found = form.findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(found, "controlsOf", name);
        return found;
    };
    const auto button = [&](const char* name) { return find(static_cast<QPushButton*>(nullptr), name); };
    // The values follow the struct's field order, so a field that is added or moved needs its
    // lookup at the same place here.
    return {find(static_cast<QLabel*>(nullptr), "imgUsb"),
            find(static_cast<QGroupBox*>(nullptr), "RadioGroup1"),
            find(static_cast<QButtonGroup*>(nullptr), "RadioGroup1Items"),
            find(static_cast<QLabel*>(nullptr), "Image1"),
            button("btnHome"),
            button("btnReaddata"),
            button("btnReport"),
            button("btnHistory"),
            button("btnEEPROM"),
            button("btn1"),
            button("btn2"),
            button("btn3"),
            button("btn4"),
            button("btn5"),
            button("btn6"),
            find(static_cast<QStatusBar*>(nullptr), "StatusBar"),
            {find(static_cast<QLabel*>(nullptr), "StatusPanel0"), find(static_cast<QLabel*>(nullptr), "StatusPanel1")},
            find(static_cast<vexa::ui::LogMemo*>(nullptr), "Memo1"),
            find(static_cast<vexa::ui::GradientProgressBar*>(nullptr), "pb1"),
            find(static_cast<vexa::measurements::CompressionChart*>(nullptr), "chart1"),
            find(static_cast<vexa::measurements::CurveChart*>(nullptr), "Chart2")};
}

// The report project that "Report" opens for a radio-group item (0: compression, 2: high pressure).
inline vexa::reports::ReportProject* reportProjectOf(const TForm1& form, int item)
{
    // reportProjectFor also fills a title through the pointer; this helper drops it.
    QString title;
    return form.reportProjectFor(item, &title);
}
