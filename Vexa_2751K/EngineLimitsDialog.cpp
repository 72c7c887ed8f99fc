/*
 * Edits one engine code's limits through two callbacks it is given: LOAD fills the fields for the
 * code typed, and SAVE stores what was typed. Each read of a code is numbered by m_loadSerial, so
 * only the newest answer fills the fields, and an answer arriving after the dialog is gone does
 * nothing. setWaiting turns the fields and Save off while a read or a save runs, or when the
 * stored limits could not be read, and puts the focus back afterwards. accept checks every field
 * and then the limits as a whole before saving, and the dialog closes only when SAVE answers
 * without a fault.
 */
#include "EngineLimitsDialog.h"

#include "readings/TestKind.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

using namespace vexa::measurements;

namespace {

// The curve rows in display order: curveFields[i] belongs to kCurves[i], which both showLimits and
// accept rely on.
constexpr CurveTest kCurves[] = {CurveTest::HP, CurveTest::Turbo, CurveTest::FSI, CurveTest::TDI};

QLineEdit* limitField(QWidget* parent, const QString& accessibleName)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(12);
    e->setAccessibleName(accessibleName);
    e->setPlaceholderText(QCoreApplication::translate("EngineLimitsDialog", "not set"));
    // Just wide enough for its placeholder in the language and font of the moment: a table of
    // limits stays compact, and no language's "not set" is cut short.
    QStyleOptionFrame option;
    // The frame option is filled the way the style would fill it for this field, so
    // sizeFromContents adds the real frame and margins around the text size.
    option.initFrom(e);
    option.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e);
    const QFontMetrics metrics = e->fontMetrics();
    // One average character of slack is added to the placeholder's width before the frame is put
    // around it.
    const QSize text(metrics.horizontalAdvance(e->placeholderText()) + metrics.averageCharWidth(), metrics.height());
    e->setFixedWidth(e->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, e).width());
    return e;
}

} // namespace

EngineLimitsDialog::EngineLimitsDialog(const QString& engineCode, Load load, Save save, QWidget* parent)
    : QDialog(parent), m_load(std::move(load)), m_save(std::move(save))
{
    setObjectName(QStringLiteral("EngineLimitsDialog"));
    setWindowTitle(tr("Engine limits"));
    edCode = new QLineEdit(engineCode, this);
    edCode->setObjectName(QStringLiteral("edCode"));
    edCode->setMaxLength(64);
    // Leaving the code field, or pressing Enter in it, reads the limits of the code typed.
    connect(edCode, &QLineEdit::editingFinished, this, &EngineLimitsDialog::loadCode);

    auto* compression = new QGroupBox(tr("Compression (bar)"), this);
    edMinimum = limitField(this, tr("Lowest cylinder"));
    edSpread = limitField(this, tr("Highest minus lowest"));
    auto* cForm = new QFormLayout(compression);
    cForm->addRow(tr("Lowest &cylinder at least"), edMinimum);
    cForm->addRow(tr("Highest minus lowest at &most"), edSpread);

    auto* curves = new QGroupBox(tr("Curves (in the test's unit)"), this);
    auto* grid = new QGridLayout(curves);
    const QString heads[] = {tr("Peak at least"), tr("Peak at most"), tr("Stable level at least"),
                             tr("Stable level at most")};
    std::array<QLabel*, 4> headLabels{};
    for (int c = 0; c < 4; ++c) {
        auto* head = new QLabel(heads[c], curves);
        head->setWordWrap(true);
        head->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(head, 0, c + 1);
        // The headings are kept so their heights can be set once the fields exist.
        headLabels[size_t(c)] = head;
    }
    int row = 1;
    for (CurveTest test : kCurves) {
        const QString caption = catalogueText(testInfo(test).caption);
        grid->addWidget(new QLabel(caption, curves), row, 0);
        std::array<QLineEdit*, 4> fields{};
        for (int c = 0; c < 4; ++c) {
            // Each field's accessible name joins the curve's caption and the column heading;
            // accept uses that name to point out a field it cannot read.
            fields[size_t(c)] = limitField(curves, caption + QStringLiteral(": ") + heads[c]);
            grid->addWidget(fields[size_t(c)], row, c + 1);
        }
        curveFields.append(fields);
        ++row;
    }
    // A grid gives a wrapped heading the height of its lines at the width it would like, not at
    // its column's: the lines it takes over a field's width are made room for.
    for (QLabel* head : headLabels)
        head->setMinimumHeight(head->heightForWidth(curveFields.first()[0]->width()));

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    auto* note = new QLabel(tr("Empty fields keep the default rules. A test keeps the verdict it was given; "
                               "new limits judge the readings to come."),
                            this);
    note->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &EngineLimitsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("&Engine code"), edCode);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(compression);
    all->addWidget(curves);
    all->addWidget(note);
    all->addWidget(lblProblem);
    all->addWidget(buttons);
    // Reads the limits of the code given when the dialog opens.
    loadCode();
}

void EngineLimitsDialog::loadCode()
{
    if (m_saving)
        return; // the code being saved stays as it is until the server answers
    const QString code = normaliseEngineCode(edCode->text());
    // The serial is raised even for an empty code, so a read still running for an earlier code is
    // dropped when it answers.
    const int serial = ++m_loadSerial;
    if (code.isEmpty()) {
        m_unread = false;
        setWaiting(false, false);
        // An empty code has nothing stored: the fields show empty limits and stay editable.
        showLimits(Limits{});
        lblProblem->clear();
        return;
    }
    setWaiting(true, false);
    lblProblem->setText(tr("Reading the limits ..."));
    // The callback captures a guarded pointer and the serial: it does nothing once the dialog is
    // deleted or another read has been asked for since.
    m_load(code, [self = QPointer(this), serial](std::optional<Limits> kept, const QString& failed) {
        if (self && self->m_loadSerial == serial)
            self->loaded(kept, failed);
    });
}

void EngineLimitsDialog::loaded(const std::optional<Limits>& kept, const QString& failed)
{
    // Limits that could not be read are not shown as none: saving over them would lose them.
    m_unread = !failed.isEmpty();
    // With no limits kept the fields show empty ones; after a failed read whatever was handed over
    // is shown, but setWaiting keeps the fields disabled because m_unread is set.
    showLimits(kept.value_or(Limits{}));
    setWaiting(false, false);
    if (m_unread)
        lblProblem->setText(tr("The limits could not be read: %1").arg(failed));
    else
        lblProblem->clear();
}

void EngineLimitsDialog::showLimits(const Limits& l)
{
    edMinimum->setText(limitText(l.compressionMinimum));
    edSpread->setText(limitText(l.compressionSpread));
    for (int i = 0; i < curveFields.size(); ++i) {
        const auto found = l.curves.find(kCurves[i]);
        // A curve with no entry in the map shows as a CurveLimits with nothing set.
        const CurveLimits c = found == l.curves.end() ? CurveLimits{} : found->second;
        const std::optional<double> values[] = {c.peakMin, c.peakMax, c.stableMin, c.stableMax};
        for (int f = 0; f < 4; ++f)
            curveFields[i][size_t(f)]->setText(limitText(values[f]));
    }
}

void EngineLimitsDialog::setWaiting(bool loading, bool saving)
{
    // Focus is remembered only on the step from not waiting to waiting, so a second wait begun
    // while the first runs does not overwrite it.
    const bool wasWaiting = waiting();
    m_loading = loading;
    m_saving = saving;
    if (!wasWaiting && waiting())
        m_focus = focusWidget();
    // While the server is asked, only what does not need its answer stays on: the code (another
    // code is read instead) while reading, and Cancel always.
    const bool editable = !waiting() && !m_unread;
    edCode->setEnabled(!m_saving);
    for (QLineEdit* e : {edMinimum, edSpread})
        e->setEnabled(editable);
    for (const auto& fields : curveFields)
        for (QLineEdit* e : fields)
            e->setEnabled(editable);
    buttons->button(QDialogButtonBox::Save)->setEnabled(editable);
    // Focus goes back only on the step out of waiting, and only to a widget that is enabled; after
    // a failed read the fields stay off, so focus stays where it is.
    if (wasWaiting && !waiting() && m_focus && m_focus->isEnabled())
        m_focus->setFocus();
}

void EngineLimitsDialog::accept()
{
    // Pressing Enter while waiting, or after a failed read, does nothing.
    if (waiting() || m_unread)
        return;
    Limits l;
    l.engineCode = normaliseEngineCode(edCode->text());
    if (l.engineCode.isEmpty()) {
        lblProblem->setText(tr("Give the engine code these limits are for."));
        edCode->setFocus();
        return;
    }
    // The first field that is not a limit is named, and nothing is kept.
    const auto read = [this](QLineEdit* e, std::optional<double>* into) {
        if (limitFromText(e->text(), into))
            return true;
        lblProblem->setText(tr("%1: \"%2\" is not a limit (a number from 0 to 9999, or empty).")
                                .arg(e->accessibleName(), e->text()));
        e->setFocus();
        e->selectAll();
        return false;
    };
    // Fields are read in display order, so the first bad field is the one reported.
    if (!read(edMinimum, &l.compressionMinimum) || !read(edSpread, &l.compressionSpread))
        return;
    for (int i = 0; i < curveFields.size(); ++i) {
        CurveLimits c;
        std::optional<double>* into[] = {&c.peakMin, &c.peakMax, &c.stableMin, &c.stableMax};
        for (int f = 0; f < 4; ++f) {
            if (!read(curveFields[i][size_t(f)], into[f]))
                return;
        }
        // A curve with all four fields empty is left out of the map rather than stored with no
        // limits.
        if (!c.empty())
            l.curves[kCurves[i]] = c;
    }
    // Checks across fields run only after every field has been read as a number.
    if (const QString problem = limitsProblem(l); !problem.isEmpty()) {
        lblProblem->setText(problem);
        return;
    }
    // Saving also disables the code field, so the code cannot change while the save runs.
    setWaiting(false, true);
    lblProblem->setText(tr("Saving the limits ..."));
    // Only a guarded pointer is captured: an answer after the dialog is gone does nothing.
    m_save(l, [self = QPointer(this)](const QString& failed) {
        if (self)
            self->saved(failed);
    });
}

void EngineLimitsDialog::saved(const QString& failed)
{
    // The fields come back on whether or not the save succeeded.
    setWaiting(false, false);
    if (!failed.isEmpty()) {
        // What was typed stays for another try.
        lblProblem->setText(tr("The limits were not kept: %1").arg(failed));
        return;
    }
    lblProblem->clear();
    QDialog::accept();
}
