#pragma once

// A one-page report layout, read from a JSON file compiled into the program. Positions and sizes
// are in inches from the paper's top-left corner; line widths in pixels of 1/96 inch.

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QString>

#include <optional>
#include <vector>

namespace vexa::reports {

enum class ReportErrorCode {
    None,
    TemplateMissing, // no such layout in the program's resources
    TemplateInvalid, // the layout file does not parse or lacks a required value
    UnknownBinding,  // an element names a data field nobody provides
    NoConnection,    // the data view names a connection the engine does not have
    NotOpen,         // the project was not opened before use
    WriteFailed,     // the PDF could not be written
    PrinterFailed,   // the printer could not be started
};

struct ReportError {
    ReportErrorCode code = ReportErrorCode::None;
    QString message;
    explicit operator bool() const { return code != ReportErrorCode::None; }
};

enum class ElementKind { Rectangle, HLine, VLine, Bitmap, Text, Memo, DataText, MetaFile };

struct ElementFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
};

struct TemplateElement {
    QString name;
    ElementKind kind = ElementKind::Text;
    double left = 0, top = 0, width = 0;
    std::optional<double> height; // absent: follows from the font (texts) or the picture
    double lineWidth = 0;         // pixels of 1/96 inch; lines and rectangle borders
    QColor fill = Qt::white;      // rectangles
    ElementFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString text;      // fixed text of a Text element
    QString dataField; // "param.X", "DataView1.Field" or "setting.X"
    QString image;     // resource path of a Bitmap element's picture
    QImage picture;    // that picture, loaded with the layout
};

struct DataViewDef {
    QString name;       // "DataView1"
    QString connection; // component name of the data connection
    QString fieldName;
    QString fieldType; // "graphic"
    int fieldWidth = 0;
};

struct ReportTemplate {
    QString name;   // "ProjectCompression"
    QString report; // "Report1"
    QString page;   // "Page1"
    QPageSize pageSize{QPageSize::A4};
    DataViewDef dataView;
    std::vector<TemplateElement> elements; // in drawing order

    TemplateElement* element(const QString& elementName);
    const TemplateElement* element(const QString& elementName) const;
};

// Parses a layout from its JSON text. Bitmap pictures are loaded from their resource paths.
std::optional<ReportTemplate> parseTemplate(const QByteArray& json, ReportError* error = nullptr);
// Loads the layout of that name from the program's resources (":/reports/<name>.json").
std::optional<ReportTemplate> loadTemplate(const QString& name, ReportError* error = nullptr);

} // namespace vexa::reports
