/*
 * Holds process-wide hooks for boxes and the beep, and counts the boxes that are open. Every box
 * request goes through raise, which keeps an OpenBox guard alive across the call and hands the
 * request to the test hook if one is set, else to the presenter, else writes a warning and answers
 * false. Work passed to whenNoBoxOpen while a box is open is queued, and the guard of the last box
 * to close posts it to the event loop. The public show and ask functions only build a BoxRequest
 * and call raise.
 */
#include "Boxes.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace vexa::ui {

namespace {
// Built on first call, so a hook set from another file's static initialisation finds it already
// constructed.
BoxHook& boxHook()
{
    static BoxHook hook;
    return hook;
}
BoxPresenter& boxPresenter()
{
    static BoxPresenter presenter;
    return presenter;
}
std::function<void()>& beepHook()
{
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& beepPresenter()
{
    static std::function<void()> presenter;
    return presenter;
}
int openBoxes = 0;
int openProgramDialogs = 0;
// QPointer turns null when the context object is deleted, so that context's queued work is dropped
// instead of run.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>>& waiting()
{
    static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> list;
    return list;
}

// Counts a box as open for as long as it lives; the last one to close lets the waiting work run.
struct OpenBox {
    explicit OpenBox(bool programDialog) : m_programDialog(programDialog)
    {
        ++openBoxes;
        // The bool adds 1 only for the program's own dialog.
        openProgramDialogs += m_programDialog;
    }
    ~OpenBox()
    {
        openProgramDialogs -= m_programDialog;
        // With nested boxes, the inner one closing leaves the count at 1 and returns; only the
        // outer one reaching 0 releases the work.
        if (--openBoxes > 0)
            return;
        // The list is swapped out for an empty one before posting. Work queued while this runs
        // lands in the new list, and each posted function runs later from the event loop, never
        // inside this destructor.
        for (auto& [context, fn] : std::exchange(waiting(), {}))
            if (context)
                QMetaObject::invokeMethod(context.data(), std::move(fn), Qt::QueuedConnection);
    }
    bool m_programDialog;
};

bool raise(QObject* parent, const BoxRequest& request)
{
    // The guard spans the hook call too, so boxOpen() is true while a test hook answers.
    const OpenBox open(request.programDialog);
    if (boxHook())
        return boxHook()(request);
    if (boxPresenter())
        return boxPresenter()(parent, request);
    qWarning("%s: %s", qPrintable(request.caption), qPrintable(request.text));
    return false;
}

// The title of the window PARENT belongs to: its outermost widget ancestor.
QString windowTitleOf(QObject* parent)
{
    QObject* window = nullptr;
    // Each widget found higher up overwrites the last, so the outermost one wins. Without any
    // widget ancestor the title is empty.
    for (QObject* o = parent; o; o = o->parent())
        if (o->isWidgetType())
            window = o;
    return window ? window->property("windowTitle").toString() : QString();
}
} // namespace

bool boxOpen() { return openBoxes > 0; }
bool programDialogOpen() { return openProgramDialogs > 0; }

void whenNoBoxOpen(QObject* context, std::function<void()> fn)
{
    // With no box open, fn runs at once in this call and the context is not checked.
    if (openBoxes == 0)
        fn();
    else
        waiting().emplace_back(context, std::move(fn));
}

namespace {

BoxRequest request(BoxKind kind, const QString& caption, const QString& text)
{
    BoxRequest r;
    r.kind = kind;
    r.caption = caption;
    r.text = text;
    return r;
}

} // namespace

void setBoxHook(BoxHook hook) { boxHook() = std::move(hook); }
void setBoxPresenter(BoxPresenter presenter) { boxPresenter() = std::move(presenter); }

void showMessage(QObject* parent, const QString& caption, const QString& text)
{
    raise(parent, request(BoxKind::Information, caption, text));
}

void showInformation(QObject* parent, const QString& text) { showMessage(parent, QStringLiteral("Information"), text); }

void showInformation(QObject* parent, const QString& text, const QString& checkBoxText, bool* checked)
{
    BoxRequest r = request(BoxKind::Information, QStringLiteral("Information"), text);
    r.checkBoxText = checkBoxText;
    r.checked = checked;
    raise(parent, r);
}

void showProgramMessage(QObject* parent, const QString& text)
{
    // The caption is the title of PARENT's window; it is empty when PARENT has no widget ancestor.
    BoxRequest r = request(BoxKind::Information, windowTitleOf(parent), text);
    r.programDialog = true;
    raise(parent, r);
}

bool askQuestion(QObject* parent, const QString& caption, const QString& text)
{
    return raise(parent, request(BoxKind::Question, caption, text));
}

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }
void setBeepPresenter(std::function<void()> presenter) { beepPresenter() = std::move(presenter); }

void beep()
{
    // A hook takes precedence over the presenter; with neither set there is no beep.
    if (beepHook())
        beepHook()();
    else if (beepPresenter())
        beepPresenter()();
}

} // namespace vexa::ui
