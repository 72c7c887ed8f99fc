#include "Help.h"

#include "Cli.h"

#include <QCoreApplication>
#include <QStringList>

namespace vexa::cli {

namespace {

QString translated(const char* source) { return QCoreApplication::translate(kHelpContext, source); }

// A translation may come with its own indentation on later lines; the column is ours to set.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        qsizetype start = 0;
        while (start < lines[i].size() && lines[i][start] == QLatin1Char(' '))
            ++start;
        lines[i].remove(0, start);
    }
    return lines;
}

} // namespace

QString helpText(std::initializer_list<HelpPiece> pieces)
{
    // "usage:" is the first word of every help; its translation sets the synopsis' indent.
    const QString usage = translated(QT_TRANSLATE_NOOP("vexa2751k help", "usage:")) + QLatin1Char(' ');
    QString out;
    bool firstSynopsis = true;
    for (const HelpPiece& p : pieces) {
        switch (p.kind) {
        case HelpPiece::Kind::Synopsis:
            out += (firstSynopsis ? usage : QString(usage.size(), QLatin1Char(' '))) + QLatin1String(p.lead);
            firstSynopsis = false;
            break;
        case HelpPiece::Kind::Text:
            out += translated(p.text);
            break;
        case HelpPiece::Kind::Row: {
            const QString lead = QLatin1String(p.lead);
            const QString indent(lead.size(), QLatin1Char(' '));
            const QStringList lines = linesOf(translated(p.text));
            out += lead + lines.first();
            for (qsizetype i = 1; i < lines.size(); ++i)
                out += QLatin1Char('\n') + indent + lines[i];
            break;
        }
        case HelpPiece::Kind::Blank:
            break;
        }
        out += QLatin1Char('\n');
    }
    return out;
}

void printHelp(const QString& help) { writeStdout(help.toLocal8Bit()); }

} // namespace vexa::cli
