#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace vexa::ui {

// Every modal box of both programs goes through here, so tests can answer them
// without a person at the screen.
enum class BoxKind { Information, Question };

struct BoxRequest {
    BoxKind kind = BoxKind::Information;
    QString caption;
    QString text;
};

// Returns true for OK / Yes. The hook runs instead of the real box when set.
using BoxHook = std::function<bool(const BoxRequest&)>;
void setBoxHook(BoxHook hook);

// Modal box with the caption "Information", the information icon and an OK button.
void showInformation(QWidget* parent, const QString& text);
// Modal box with the given caption, information icon and OK button.
void showMessage(QWidget* parent, const QString& caption, const QString& text);

// Modal question with Yes and No (No is the default); true for Yes.
bool askQuestion(QWidget* parent, const QString& caption, const QString& text);

// True while any box of ours is open (or answered by the hook).
bool boxOpen();
// Runs fn at once when no box is open; else once the last open box has closed, from the event
// loop, in the order asked, and only if context still exists. Work that must not run inside a
// box's event loop (device changes) goes through here and is never lost.
void whenNoBoxOpen(QObject* context, std::function<void()> fn);

// The default system beep (a hook replaces it in tests).
void beep();
void setBeepHook(std::function<void()> hook);

} // namespace vexa::ui
