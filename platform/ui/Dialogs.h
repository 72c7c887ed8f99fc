#pragma once

// The boxes of both programs (platform/boxes) as message boxes on screen.

#include "boxes/Boxes.h"

namespace vexa::ui {

// Makes every box of the program a QMessageBox over its window and the beep the system's beep.
// The programs call it when they make their application object; the tests' entry does too.
void installWidgetBoxes();

} // namespace vexa::ui
