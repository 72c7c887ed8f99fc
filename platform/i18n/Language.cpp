/*
 * Maps locale names and Language-setting words to indexes into kLanguages, chooses a language from
 * the setting or else the environment, and installs or removes the matching Qt translators. Every
 * translator installed here is a direct child of the application carrying one shared object name,
 * which is how removeTranslations finds them again.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

// Outside the namespace: the macro declares the resource's function where it stands.
static void initTranslationResources() { Q_INIT_RESOURCE(vexa_translations); }

namespace vexa::i18n {

namespace {
// Object name that marks our translators among the application's children.
const char* const kTranslatorName = "vexa-translation";
} // namespace

// Only the leading letters are compared. "de_DE.UTF-8" and "de-AT" both give "de", while "C" and
// an empty name match no code and give -1.
int indexForLocaleName(QStringView name)
{
    // language[_territory][.codeset][@modifier]; the language is all that matters here.
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter())
        ++end;
    const QStringView language = name.first(end);
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        if (language.compare(QLatin1String(kLanguages[i].code), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Unknown LANGUAGE entries are skipped, but the first set variable among the rest decides even
// when it is unknown. With LC_ALL="C" and LANG="de_DE", the result is English, not German.
int desktopLanguageIndex(const QProcessEnvironment& environment)
{
    const QString list = environment.value(QStringLiteral("LANGUAGE"));
    if (!list.isEmpty()) {
        for (const QString& entry : list.split(u':', Qt::SkipEmptyParts)) {
            if (const int index = indexForLocaleName(entry); index >= 0)
                return index;
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(variable));
        if (!value.isEmpty()) {
            const int index = indexForLocaleName(value);
            return index >= 0 ? index : kEnglish;
        }
    }
    return kEnglish;
}

int indexForSetting(QStringView word)
{
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        // Trimming lets " german " match "German".
        if (word.trimmed().compare(QLatin1String(kLanguages[i].word), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int chosenLanguageIndex(QStringView setting, const QProcessEnvironment& environment)
{
    const int chosen = indexForSetting(setting);
    return chosen >= 0 ? chosen : desktopLanguageIndex(environment);
}

QString languageWord(int index)
{
    if (index < 0 || index >= int(kLanguages.size()))
        index = kEnglish;
    return QString::fromLatin1(kLanguages[size_t(index)].word);
}

QString languageCode(int index)
{
    if (index < 0 || index >= int(kLanguages.size()))
        index = kEnglish;
    return QString::fromLatin1(kLanguages[size_t(index)].code);
}

bool installTranslations(QCoreApplication& app, int index)
{
    // English, or an index out of range, needs nothing loaded and counts as success.
    if (index <= kEnglish || index >= int(kLanguages.size()))
        return true;
    // Registers the embedded resources before anything is loaded from ":/i18n".
    initTranslationResources();
    const QString code = languageCode(index);
    auto* ours = new QTranslator(&app);
    ours->setObjectName(QLatin1String(kTranslatorName));
    if (!ours->load(QStringLiteral(":/i18n/vexa_%1.qm").arg(code))) {
        delete ours;
        return false;
    }
    QCoreApplication::installTranslator(ours);
    // Qt has Brazilian Portuguese only; its buttons' words are the same in Portugal.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Tries qtbase_pt.qm, then qtbase_pt_BR.qm; the first file that exists ends the search, even
    // if it then fails to load.
    for (const QString& name : {QStringLiteral("qtbase_%1.qm").arg(code), QStringLiteral("qtbase_%1_BR.qm").arg(code)}) {
        if (!QFile::exists(qtDir + u'/' + name))
            continue;
        auto* qt = new QTranslator(&app);
        qt->setObjectName(QLatin1String(kTranslatorName));
        if (qt->load(name, qtDir))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        break;
    }
    return true;
}

void removeTranslations(QCoreApplication& app)
{
    // Only direct children with our name are removed and deleted, so translators installed
    // elsewhere stay.
    for (QTranslator* t : app.findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace vexa::i18n
