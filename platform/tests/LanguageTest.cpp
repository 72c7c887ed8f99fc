// The programs' language: the desktop's variables in gettext's order, the Language setting, and
// the translations loaded for one language only.
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace vexa::i18n;

namespace {

QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    QProcessEnvironment e;
    for (const auto& [name, value] : variables)
        e.insert(QLatin1String(name), QString::fromUtf8(value));
    return e;
}

} // namespace

// Each locale name gives the index of the language its first letters name. Region, encoding
// suffix, @ modifier, letter case and a hyphen in place of the underscore make no difference:
// "de_AT" and "de-CH" give 7 and "ES_es" gives 1. C, POSIX, a language not in the table ("sv_SE"),
// an empty name, one letter and three letters ("dee_DE") all give -1.
TEST(Language, LocaleNamesGiveTheirLanguage)
{
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"de_DE.UTF-8", 7}, {"de_AT", 7},      {"de-CH", 7},     {"pt_BR.utf8", 6}, {"pt_PT@euro", 6},
        {"es", 1},          {"ES_es", 1},      {"hu_HU.UTF-8", 8}, {"nl_BE", 5},      {"pl_PL", 4},
        {"fr_CA", 3},       {"it_IT", 2},      {"en_GB.UTF-8", 0}, {"C", -1},         {"POSIX", -1},
        {"C.UTF-8", -1},    {"sv_SE", -1},     {"", -1},          {"d", -1},         {"dee_DE", -1},
    };
    // The name is streamed after a failure so that the failing row can be found in the table.
    for (const auto& c : cases)
        EXPECT_EQ(indexForLocaleName(QString::fromLatin1(c.name)), c.index) << c.name;
}

// Each row adds one variable that must win over those before it: LC_MESSAGES over LANG, LC_ALL
// over LC_MESSAGES, LANGUAGE over LC_ALL. An environment with no variables at all gives English.
TEST(Language, TheDesktopsVariablesAreReadInGettextsOrder)
{
    const struct {
        QProcessEnvironment env;
        const char* word;
    } cases[] = {
        {environment({}), "English"},
        {environment({{"LANG", "es_ES.UTF-8"}}), "Spanish"},
        {environment({{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}), "French"},
        {environment({{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}), "Italian"},
        {environment({{"LANG", "es_ES"}, {"LC_ALL", "it_IT"}, {"LANGUAGE", "hu"}}), "Hungarian"},
        // LANGUAGE is a list: its first language of ours counts.
        {environment({{"LANGUAGE", "sv:nl:de"}, {"LANG", "es_ES"}}), "Dutch"},
        // A list with none of ours leaves the decision to the next variable.
        {environment({{"LANGUAGE", "sv:fi"}, {"LANG", "pl_PL.UTF-8"}}), "Polish"},
        // An empty variable is as good as none.
        {environment({{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "pt_BR.UTF-8"}}), "Portuguese"},
        // The first variable that is set decides, even for a language we lack.
        {environment({{"LC_ALL", "sv_SE.UTF-8"}, {"LANG", "de_DE.UTF-8"}}), "English"},
        {environment({{"LANG", "C.UTF-8"}}), "English"},
        {environment({{"LANG", "de_DE.UTF-8"}}), "German"},
    };
    // On failure the environment is printed as one line of NAME=value pairs.
    for (const auto& c : cases)
        EXPECT_EQ(languageWord(desktopLanguageIndex(c.env)), QLatin1String(c.word))
            << c.env.toStringList().join(QLatin1Char(' ')).toStdString();
}

// A setting is matched by its word, ignoring case and surrounding spaces. An empty setting, an
// unknown word ("Klingon") or a code instead of a word ("es") leaves the choice to the desktop.
TEST(Language, TheSettingWinsOverTheDesktopWhenItNamesALanguage)
{
    // The desktop says German, so any row that yields German shows that the setting was passed
    // over.
    const QProcessEnvironment german = environment({{"LANG", "de_DE.UTF-8"}});
    const struct {
        const char* setting;
        const char* word;
    } cases[] = {
        {"", "German"},         {"Spanish", "Spanish"},     {"spanish", "Spanish"}, {" HUNGARIAN ", "Hungarian"},
        {"English", "English"}, {"Klingon", "German"},      {"es", "German"},       {"Portuguese", "Portuguese"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageWord(chosenLanguageIndex(QString::fromLatin1(c.setting), german)), QLatin1String(c.word))
            << c.setting;
}

// Index, word and code round-trip for every index from 0 to 8 in the order of the words array.
// Out-of-range indices, 9 and -1, fall back to English.
TEST(Language, WordsAndCodesFollowTheUpdatersOrder)
{
    const char* const words[] = {"English", "Spanish", "Italian", "French", "Polish",
                                 "Dutch",   "Portuguese", "German", "Hungarian"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(languageWord(i), QLatin1String(words[i]));
        EXPECT_EQ(indexForSetting(QString::fromLatin1(words[i])), i);
        EXPECT_EQ(indexForLocaleName(languageCode(i)), i);
    }
    EXPECT_EQ(languageWord(9), QStringLiteral("English"));
    EXPECT_EQ(languageWord(-1), QStringLiteral("English"));
}

// Each case installs one language, checks one lookup, then removes it. Index 0 expects the source
// text unchanged.
TEST(Language, OneLanguageIsLoadedAndCanBeTakenBack)
{
    QCoreApplication& app = *QCoreApplication::instance();
    const char* const source = "Select function";
    const struct {
        int index;
        const char* expected;
    } cases[] = {{7, "Funktion wählen"}, {1, "Seleccione función"}, {8, "Funkció kiválasztása"}, {0, "Select function"}};
    for (const auto& c : cases) {
        // This is an assert, because the lookups below mean nothing if loading failed.
        ASSERT_TRUE(installTranslations(app, c.index));
        EXPECT_EQ(QCoreApplication::translate("TForm1", source), QString::fromUtf8(c.expected)) << c.index;
        // Ours, and Qt's own for the standard buttons; nothing of another language.
        const auto loaded = app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
        EXPECT_LE(loaded.size(), 2) << c.index;
        for (const QTranslator* t : loaded)
            EXPECT_TRUE(t->language().startsWith(languageCode(c.index))) << t->filePath().toStdString();
        removeTranslations(app);
        // After removal the lookup falls back to the source text, so the next case starts with
        // nothing loaded.
        EXPECT_EQ(QCoreApplication::translate("TForm1", source), QLatin1String(source));
    }
}
