/*
 * Runs poppler's pdfinfo, pdftotext and pdfimages on a finished PDF and parses their text output
 * into the page count and size, the text lines with their boxes, and each embedded picture's pixel
 * size and resolution. Every reader goes through run, which turns a failing tool into an empty
 * string. A missing tool or an unreadable file therefore gives zero pages, no lines or no images
 * rather than an error, and the tests then fail on their own expectations.
 */
#pragma once

// Reads a PDF back with poppler's command-line tools: page count and size, the words with
// their boxes, the embedded pictures.

#include "testsupport/ChildProgram.h"

#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace vexa::reports::test {

// A point is 1/72 inch and an inch is 25.4 mm, so one point is about 0.3528 mm; an A4 page of
// 595.28 x 841.89 pt becomes 210 x 297 mm.
inline constexpr double kMmPerPoint = 25.4 / 72.0;

// Any nonzero exit code gives an empty string, so callers cannot tell a failed tool from one that
// printed nothing.
inline QString run(const QString& program, const QStringList& args) {
    const auto r = vexa::test::runProgram(program, args);
    return r.exitCode == 0 ? QString::fromUtf8(r.output) : QString();
}

struct PdfInfo {
    int pages = 0;
    QSizeF pageSizeMm;
};

// If pdfinfo's output lacks either line, pages stays 0 or pageSizeMm stays an invalid default
// size.
inline PdfInfo pdfInfo(const QString& file) {
    PdfInfo info;
    const QString out = run(QStringLiteral("pdfinfo"), {file});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(out);
    if (size.hasMatch())
        info.pageSizeMm = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * kMmPerPoint;
    return info;
}

// One text line as poppler sees it (words joined by one blank), box in millimetres from the page's top-left
// corner.
struct PdfLine {
    QString text;
    QRectF box;
};

// With -bbox-layout, pdftotext writes XHTML to standard output ("-"), with line and word elements
// carrying xMin, yMin, xMax and yMax in points; each line's box comes from its line element, not
// from its words.
inline std::vector<PdfLine> pdfLines(const QString& file) {
    std::vector<PdfLine> lines;
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), file, QStringLiteral("-")}));
    auto box = [&xml] {
        const auto a = xml.attributes();
        return QRectF(
            QPointF(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble()) *
                kMmPerPoint,
            QPointF(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()) *
                kMmPerPoint);
    };
    PdfLine current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("line")) {
            current = {QString(), box()};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("word")) {
            // Words are joined by one blank whatever their gaps on the page, which is why tests
            // compare against simplified() text.
            if (!current.text.isEmpty())
                current.text += QLatin1Char(' ');
            // readElementText leaves the reader on the word's end element, so the loop goes on to
            // the next word.
            current.text += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("line")) {
            lines.push_back(current);
        }
    }
    return lines;
}

struct PdfImage {
    int width = 0, height = 0;
    double ppiX = 0, ppiY = 0;
};

inline std::vector<PdfImage> pdfImages(const QString& file) {
    std::vector<PdfImage> images;
    const QStringList rows =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(QLatin1Char('\n'));
    // pdfimages -list prints two header rows before one row per picture.
    for (const QString& row : rows.mid(2)) {
        const QStringList f = row.simplified().split(QLatin1Char(' '));
        // After simplified(), column 2 is the type, columns 3 and 4 are the width and height, and
        // columns 12 and 13 are the x and y ppi; short rows and other types are dropped.
        if (f.size() < 14 || f[2] != QLatin1String("image"))
            continue;
        images.push_back({f[3].toInt(), f[4].toInt(), f[12].toDouble(), f[13].toDouble()});
    }
    return images;
}

} // namespace vexa::reports::test
