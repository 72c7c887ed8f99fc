/*
 * Turns a layout's JSON text into a ReportTemplate and refuses any text that breaks the expected
 * shape. parseTemplate checks the page block (A4, portrait, inch positions, px96 line widths) and
 * the data view, then hands each entry of "elements" to parseElement, which requires the values
 * that element's kind needs. The small readers number, string and alignment throw ParseFailure
 * with a message saying where the value sits. parseTemplate's single catch turns that into a
 * TemplateInvalid error and an empty result. loadTemplate reads the named file from the
 * compiled-in resources and parses it the same way.
 */
#include "ReportTemplate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Resources of a static library must be registered by hand, outside any namespace.
static void initReportResources() {
    Q_INIT_RESOURCE(reports);
}

namespace vexa::reports {

// Linear search by name that returns the first match or null. The pointer is into the vector, so
// it is only good until elements grows.
TemplateElement* ReportTemplate::element(const QString& elementName) {
    for (auto& e : elements)
        if (e.name == elementName)
            return &e;
    return nullptr;
}

const TemplateElement* ReportTemplate::element(const QString& elementName) const {
    // Reuses the search of the non-const overload; the cast only lets it run, and nothing is
    // written through it.
    return const_cast<ReportTemplate*>(this)->element(elementName);
}

namespace {

struct ParseFailure {
    QString message;
};

// Every kind a layout may name; a "kind" text outside this table is rejected in parseElement.
const std::pair<const char*, ElementKind> kKinds[] = {
    {"rectangle", ElementKind::Rectangle}, {"hline", ElementKind::HLine},       {"vline", ElementKind::VLine},
    {"bitmap", ElementKind::Bitmap},       {"text", ElementKind::Text},         {"memo", ElementKind::Memo},
    {"dataText", ElementKind::DataText},   {"metafile", ElementKind::MetaFile},
};

double number(const QJsonObject& o, const char* key, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    // A missing key reads as undefined and fails here too, so every number read through this
    // helper is required. JSON integers pass because they are held as doubles.
    if (!v.isDouble())
        throw ParseFailure{QStringLiteral("%1: \"%2\" must be a number").arg(where, QLatin1String(key))};
    return v.toDouble();
}

QString string(const QJsonObject& o, const char* key, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    // Missing, non-text and empty values all fail alike.
    if (!v.isString() || v.toString().isEmpty())
        throw ParseFailure{
            QStringLiteral("%1: \"%2\" must be a non-empty text").arg(where, QLatin1String(key))};
    return v.toString();
}

Qt::Alignment alignment(const QString& text, const QString& where) {
    if (text == QLatin1String("left"))
        return Qt::AlignLeft;
    if (text == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (text == QLatin1String("right"))
        return Qt::AlignRight;
    // Only these three horizontal alignments are known; any other spelling fails the layout.
    throw ParseFailure{QStringLiteral("%1: unknown alignment \"%2\"").arg(where, text)};
}

TemplateElement parseElement(const QJsonObject& o) {
    TemplateElement e;
    // The name is read first so that every later message can say which element failed.
    e.name = string(o, "name", QStringLiteral("element"));
    const QString where = e.name;
    const QString kind = string(o, "kind", where);
    bool known = false;
    for (const auto& [k, v] : kKinds)
        if (kind == QLatin1String(k)) {
            e.kind = v;
            known = true;
        }
    if (!known)
        throw ParseFailure{QStringLiteral("%1: unknown kind \"%2\"").arg(where, kind)};

    e.left = number(o, "left", where);
    e.top = number(o, "top", where);
    // A vertical line is the only kind whose width is not read; its extent is the height, which is
    // required just below.
    if (e.kind != ElementKind::VLine)
        e.width = number(o, "width", where);
    // Height is optional for the other kinds and stays empty when absent.
    if (o.contains(QLatin1String("height")))
        e.height = number(o, "height", where);
    const bool isLine = e.kind == ElementKind::HLine || e.kind == ElementKind::VLine;
    if (e.kind == ElementKind::VLine && !e.height)
        throw ParseFailure{where + QStringLiteral(": a vertical line needs a height")};
    if (e.kind == ElementKind::Rectangle && !e.height)
        throw ParseFailure{where + QStringLiteral(": a rectangle needs a height")};
    // Line width is required for both line kinds and for rectangles, and is not read for any other
    // kind.
    if (isLine || e.kind == ElementKind::Rectangle)
        e.lineWidth = number(o, "lineWidth", where);
    if (e.kind == ElementKind::Rectangle && o.contains(QLatin1String("fill"))) {
        // fill is optional, so a rectangle without it keeps the white default; a text that names
        // no valid colour fails.
        e.fill = QColor::fromString(string(o, "fill", where));
        if (!e.fill.isValid())
            throw ParseFailure{where + QStringLiteral(": invalid fill colour")};
    }

    const bool isText =
        e.kind == ElementKind::Text || e.kind == ElementKind::Memo || e.kind == ElementKind::DataText;
    if (isText) {
        // A missing font object reads as empty, so the family check then fails with a message
        // naming this element's font.
        const QJsonObject f = o.value(QLatin1String("font")).toObject();
        e.font.family = string(f, "family", where + QStringLiteral(" font"));
        e.font.pointSize = number(f, "size", where + QStringLiteral(" font"));
        // bold may be left out and then reads as false.
        e.font.bold = f.value(QLatin1String("bold")).toBool();
        e.alignment = alignment(string(o, "align", where), where);
    }
    if (e.kind == ElementKind::Text)
        e.text = string(o, "text", where);
    // These three kinds take their content from a field binding, while Text carries its own fixed
    // text.
    if (e.kind == ElementKind::Memo || e.kind == ElementKind::DataText || e.kind == ElementKind::MetaFile)
        e.dataField = string(o, "field", where);
    if (e.kind == ElementKind::Bitmap) {
        e.image = string(o, "image", where);
        // The picture is loaded now, so a bad resource path fails the whole layout here.
        if (!e.picture.load(e.image))
            throw ParseFailure{QStringLiteral("%1: picture \"%2\" cannot be loaded").arg(where, e.image)};
    }
    return e;
}

} // namespace

std::optional<ReportTemplate> parseTemplate(const QByteArray& json, ReportError* error) {
    // Registers the resources so that Bitmap paths in the layout can be loaded.
    initReportResources();
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    try {
        if (!doc.isObject())
            throw ParseFailure{QStringLiteral("not a JSON object: ") + parseError.errorString()};
        const QJsonObject root = doc.object();
        ReportTemplate t;
        t.name = string(root, "name", QStringLiteral("layout"));
        t.report = string(root, "report", t.name);
        const QJsonObject page = root.value(QLatin1String("page")).toObject();
        t.page = string(page, "name", t.name + QStringLiteral(" page"));
        const QString paper = string(page, "paper", t.name + QStringLiteral(" page"));
        // Only A4 is accepted, which matches the A4 pageSize a ReportTemplate holds by default.
        if (paper != QLatin1String("A4"))
            throw ParseFailure{QStringLiteral("%1: unsupported paper \"%2\"").arg(t.name, paper)};
        // The layouts are drawn upright.
        if (page.contains(QLatin1String("orientation")) &&
            page.value(QLatin1String("orientation")) != QLatin1String("portrait"))
            throw ParseFailure{t.name + QStringLiteral(": only portrait pages are drawn")};
        // Both unit keys are required and must have exactly these values.
        if (string(page, "units", t.name) != QLatin1String("inch") ||
            string(page, "lineWidthUnits", t.name) != QLatin1String("px96"))
            throw ParseFailure{t.name + QStringLiteral(": positions must be in inches, line widths in px96")};

        const QJsonObject view = root.value(QLatin1String("dataView")).toObject();
        t.dataView.name = string(view, "name", t.name + QStringLiteral(" data view"));
        t.dataView.connection = string(view, "connection", t.dataView.name);
        const QJsonObject field = view.value(QLatin1String("field")).toObject();
        t.dataView.fieldName = string(field, "name", t.dataView.name);
        t.dataView.fieldType = string(field, "type", t.dataView.name);
        // The width is truncated to int, so 12.7 becomes 12.
        t.dataView.fieldWidth = int(number(field, "width", t.dataView.name));

        const QJsonArray elements = root.value(QLatin1String("elements")).toArray();
        if (elements.isEmpty())
            throw ParseFailure{t.name + QStringLiteral(": no elements")};
        for (const QJsonValue& v : elements) {
            TemplateElement e = parseElement(v.toObject());
            // Checks only the elements kept so far, so the second of two equal names is the one
            // reported.
            if (t.element(e.name))
                throw ParseFailure{QStringLiteral("%1: element \"%2\" appears twice").arg(t.name, e.name)};
            t.elements.push_back(std::move(e));
        }
        return t;
    } catch (const ParseFailure& failure) {
        if (error)
            *error = {ReportErrorCode::TemplateInvalid, failure.message};
        return std::nullopt;
    }
}

std::optional<ReportTemplate> loadTemplate(const QString& name, ReportError* error) {
    initReportResources();
    // The name maps onto a resource file, so "ProjectCompression" opens
    // ":/reports/ProjectCompression.json".
    QFile file(QStringLiteral(":/reports/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = {ReportErrorCode::TemplateMissing,
                      QStringLiteral("no report layout named \"%1\"").arg(name)};
        return std::nullopt;
    }
    // Parse problems come back as TemplateInvalid through the same error; only a file that cannot
    // be opened gives TemplateMissing.
    return parseTemplate(file.readAll(), error);
}

} // namespace vexa::reports
