#pragma once

// The boxes of both programs (platform/boxes) as message boxes on screen.

#include "boxes/Boxes.h"

#include <QString>

namespace vexa::ui {

// Makes every box of the program a QMessageBox over its window and the beep the system's beep.
// The programs call it when they make their application object; the tests' entry does too.
void installWidgetBoxes();

// A box's text as rich text in which each line indented by four blanks (a command to type) is
// kept on one line, unwrapped, with the blanks as they are.
QString commandsKeptWhole(const QString& text);

} // namespace vexa::ui
