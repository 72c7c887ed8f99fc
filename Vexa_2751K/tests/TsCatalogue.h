#pragma once

// The translations of one language as the repository keeps them (translations/vexa_XX.ts): what a
// window in that language must show instead of each English source text.

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace vexa::test {

struct TsCatalogue {
    QHash<QString, QString> translation; // English source -> translation (finished ones only)

    // The translation of SOURCE, or SOURCE when it has none.
    QString tr(const QString& source) const { return translation.value(source, source); }
    // Whether TEXT is English that this language translates differently.
    bool isUntranslatedEnglish(const QString& text) const
    {
        const auto it = translation.constFind(text);
        return it != translation.constEnd() && *it != text;
    }

    static TsCatalogue read(const QString& path)
    {
        TsCatalogue c;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return c;
        QXmlStreamReader xml(&file);
        QString source, translated, *into = nullptr;
        bool finished = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("message")) {
                    source.clear();
                    translated.clear();
                    finished = false;
                } else if (name == QLatin1String("source")) {
                    into = &source;
                } else if (name == QLatin1String("translation")) {
                    into = &translated;
                    finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                } else if (name == QLatin1String("byte") && into) {
                    // lupdate keeps a carriage return as <byte value="xd"/>.
                    *into += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
                }
            } else if (xml.isCharacters() && into) {
                *into += xml.text();
            } else if (xml.isEndElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("source") || name == QLatin1String("translation"))
                    into = nullptr;
                else if (name == QLatin1String("message") && finished && !translated.isEmpty())
                    c.translation.insert(source, translated);
            }
        }
        return c;
    }
};

} // namespace vexa::test
