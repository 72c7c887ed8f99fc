#pragma once

// Modal boxes and the beep, raised from any library, with or without widgets. What a box looks
// like on screen is installed by the windows' library (platform/ui: installWidgetBoxes); tests
// answer the boxes through a hook instead, without a person at the screen.

#include <QString>

#include <functional>

class QObject;

namespace vexa::ui {

enum class BoxKind { Information, Question };

struct BoxRequest {
    BoxKind kind = BoxKind::Information;
    QString caption;
    QString text;
    // The program's own message dialog rather than a plain message box: it counts as a window
    // of the program when it takes the focus (see ActiveFormTracker).
    bool programDialog = false;
    // A check box under the text (information boxes): its text, and its state going in and
    // coming back. None when empty.
    QString checkBoxText;
    bool* checked = nullptr;
};

// Returns true for OK / Yes. The hook runs instead of the real box when set.
using BoxHook = std::function<bool(const BoxRequest&)>;
void setBoxHook(BoxHook hook);

// Shows a box on screen over the window of PARENT (the nearest widget among PARENT and its
// parents; none when there is none). Without a presenter and a hook, a box only goes to the
// program's warnings and counts as answered No.
using BoxPresenter = std::function<bool(QObject* parent, const BoxRequest&)>;
void setBoxPresenter(BoxPresenter presenter);

// Modal box with the caption "Information", the information icon and an OK button.
void showInformation(QObject* parent, const QString& text);
// The same with a check box under the text; CHECKED gives its state and gets the user's.
void showInformation(QObject* parent, const QString& text, const QString& checkBoxText, bool* checked);
// Modal box with the given caption, information icon and OK button.
void showMessage(QObject* parent, const QString& caption, const QString& text);
// The program's own message dialog: the caption is the title of PARENT's window.
void showProgramMessage(QObject* parent, const QString& text);

// Modal question with Yes and No (No is the default); true for Yes.
bool askQuestion(QObject* parent, const QString& caption, const QString& text);

// True while any box of ours is open (or answered by the hook).
bool boxOpen();
// True while the program's own message dialog is open.
bool programDialogOpen();
// Runs fn at once when no box is open; else once the last open box has closed, from the event
// loop, in the order asked, and only if context still exists. Work that must not run inside a
// box's event loop (device changes) goes through here and is never lost.
void whenNoBoxOpen(QObject* context, std::function<void()> fn);

// The default system beep (a hook replaces it in tests; the windows install the real one).
void beep();
void setBeepHook(std::function<void()> hook);
void setBeepPresenter(std::function<void()> presenter);

} // namespace vexa::ui
