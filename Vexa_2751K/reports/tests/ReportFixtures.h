#pragma once

// What the report tests share: an engine wired like the main window's, a stand-in chart picture
// and checks of text and picture positions read back from a PDF.

#include "PdfProbe.h"

#include "reports/ReportDialogs.h"
#include "reports/ReportSystem.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace vexa::reports::test {

inline constexpr double kToleranceMm = 0.5;
// Our default block: each line must fit its box unbroken.
inline const QStringList kMaker = {QStringLiteral("ACME GARAGE EQUIPMENT"), QStringLiteral("12 Test Street"),
                                    QStringLiteral("Springfield"), QStringLiteral("Tel. 555 0100")};

// A stand-in chart: a frame with two marks whose place on the page shows how it was scaled.
inline QPicture chartFixture(QSize size = {561, 369}) {
    QPicture picture;
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(20);
    p.setFont(f);
    p.drawText(QRectF(10, 10, 200, 30), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("TOPMARK"));
    p.drawText(QRectF(size.width() - 160, size.height() - 50, 150, 30), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("BOTTOMMARK"));
    p.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}

struct Engine {
    ReportSystem system;
    ReportProject* compression = system.addProject(QStringLiteral("ProjectCompression"));
    ReportProject* highPressure = system.addProject(QStringLiteral("ProjectHighPressure"));
    QPicture chart1 = chartFixture();
    QPicture chart2 = chartFixture();

    Engine() {
        system.addConnection(
            {QStringLiteral("RvCustomConnection1"),
             [] {
                 return FieldDef{QStringLiteral("PieChart"), QStringLiteral("graphic"), 30, {}, {}};
             },
             [this] { return chart1; }});
        system.addConnection(
            {QStringLiteral("RvCustomConnection2"),
             [] {
                 return FieldDef{QStringLiteral("ChartAltaPresion"), QStringLiteral("graphic"), 30, {}, {}};
             },
             [this] { return chart2; }});
        system.setSettingsSource([](const QString& name) {
            return name == QLatin1String("MakerAddressText") ? kMaker.join(QLatin1Char('\n')) : QString();
        });
    }

    // Opens, generates and saves through the preview's own save command, as the user does.
    QString savedFromPreview(ReportProject& project, const QString& folder) {
        EXPECT_FALSE(project.Open());
        ReportError error;
        auto document = system.generate(project, &error);
        project.Close();
        EXPECT_TRUE(document) << error.message.toStdString();
        if (!document)
            return {};
        ReportPreviewDialog preview(system, std::move(*document), {}, nullptr);
        const QString file = folder + QLatin1Char('/') + project.name() + QStringLiteral(".pdf");
        EXPECT_TRUE(preview.saveAsPdf(file));
        return file;
    }
};

inline const PdfLine* findLine(const std::vector<PdfLine>& lines, const QString& text) {
    for (const auto& l : lines)
        if (l.text == text)
            return &l;
    return nullptr;
}

// A text line expected at a place on the page (millimetres, from the layout's table).
struct ExpectedText {
    QString text;
    double left;  // box left
    double width; // box width; 0 for left-aligned texts
    double top;
};

inline void expectText(const std::vector<PdfLine>& lines, const ExpectedText& e) {
    const PdfLine* line = findLine(lines, e.text);
    ASSERT_NE(line, nullptr) << "missing text: " << e.text.toStdString();
    if (e.width > 0)
        EXPECT_NEAR(line->box.center().x(), e.left + e.width / 2, kToleranceMm) << e.text.toStdString();
    else
        EXPECT_NEAR(line->box.left(), e.left, kToleranceMm) << e.text.toStdString();
    EXPECT_NEAR(line->box.top(), e.top, kToleranceMm) << e.text.toStdString();
}

// The chart fixture's marks, drawn at the box's width with the picture's own proportions.
inline void expectChart(const std::vector<PdfLine>& lines, double left, double top, double width) {
    const double mmPerPixel = width / 561.0;
    const PdfLine* topMark = findLine(lines, QStringLiteral("TOPMARK"));
    const PdfLine* bottomMark = findLine(lines, QStringLiteral("BOTTOMMARK"));
    if (!(topMark && bottomMark)) {
        for (const auto& l : lines)
            ADD_FAILURE() << "seen: " << l.text.toStdString() << " at " << l.box.left() << ", "
                          << l.box.top();
    }
    ASSERT_TRUE(topMark && bottomMark) << "chart picture missing";
    EXPECT_NEAR(topMark->box.left(), left + 10 * mmPerPixel, kToleranceMm);
    EXPECT_NEAR(topMark->box.top(), top + 10 * mmPerPixel, kToleranceMm);
    EXPECT_NEAR(bottomMark->box.left(), left + 401 * mmPerPixel, kToleranceMm);
    EXPECT_NEAR(bottomMark->box.top(), top + 319 * mmPerPixel, kToleranceMm);
}

} // namespace vexa::reports::test
