#pragma once

// The measures and the verdict of one reading, next to its chart: the verdict as an icon and a
// word in its colour (the colour never says it alone), the numbers, and the findings and hints
// as a small list (each also as a tooltip). Used by the main window and the history window.

#include "readings/Diagnosis.h"
#include "readings/Measures.h"

#include <QFrame>

class QLabel;
class QListWidget;

class DiagnosisPanel : public QFrame {
    Q_OBJECT
  public:
    explicit DiagnosisPanel(QWidget* parent = nullptr);

    // WITHCYLINDERS: the six cylinders too (the history shows them beside it already).
    void showCompression(const vexa::measurements::CompressionMeasures& measures,
                         const vexa::measurements::Verdict& verdict, bool withCylinders = true);
    // UNIT and DECIMALS: how the test's values are written.
    void showCurve(const vexa::measurements::CurveMeasures& measures,
                   const vexa::measurements::Verdict& verdict, const QString& unit, int decimals);
    // A line under the verdict (empty: none), e.g. where a curve's reference comes from.
    void setNote(const QString& text);

    vexa::measurements::Level level() const { return m_level; }
    // The findings and hints as listed, one a line.
    QStringList listedLines() const;

    // The verdict's icon: a green tick, an amber "!", a red cross or a grey dash.
    static QPixmap levelIcon(vexa::measurements::Level level, int size);
    static QColor levelColour(vexa::measurements::Level level);

    QLabel* lblVerdictIcon = nullptr;
    QLabel* lblVerdict = nullptr;
    QLabel* lblNote = nullptr;
    QLabel* lblMeasures = nullptr;
    QListWidget* lstFindings = nullptr;

  private:
    void showVerdict(const vexa::measurements::Verdict& verdict, const QString& noRule);

    vexa::measurements::Level m_level = vexa::measurements::Level::None;
};
