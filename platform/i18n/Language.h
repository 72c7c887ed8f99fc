#pragma once

// The nine languages of the programs. The workstation follows the desktop's language (or the
// Language setting) and hands the same language to the updater as one of the words below, which
// the updater compares exactly.

#include <QString>
#include <QStringView>

#include <array>

class QCoreApplication;
class QProcessEnvironment;

namespace vexa::i18n {

struct LanguageEntry {
    const char* word; // the updater's command-line word
    const char* code; // ISO 639-1
};

// In the updater's order: index 0 is English, the language of the source texts.
inline constexpr std::array<LanguageEntry, 9> kLanguages = {{{"English", "en"},
                                                             {"Spanish", "es"},
                                                             {"Italian", "it"},
                                                             {"French", "fr"},
                                                             {"Polish", "pl"},
                                                             {"Dutch", "nl"},
                                                             {"Portuguese", "pt"},
                                                             {"German", "de"},
                                                             {"Hungarian", "hu"}}};

inline constexpr int kEnglish = 0;

// The index of a locale name ("de_DE.UTF-8", "pt_BR", "fr", "de-AT"); -1 when it is none of ours
// (C and POSIX included).
int indexForLocaleName(QStringView name);

// The desktop's language, as gettext finds it: LANGUAGE (a list; its first language of ours),
// then LC_ALL, LC_MESSAGES and LANG; the first variable that is set decides. English when it
// names no language of ours.
int desktopLanguageIndex(const QProcessEnvironment& environment);

// The index of a Language setting: one of the words, in any letter case; -1 when empty or unknown.
int indexForSetting(QStringView word);

// The setting when it names a language, else the desktop's.
int chosenLanguageIndex(QStringView setting, const QProcessEnvironment& environment);

QString languageWord(int index);
QString languageCode(int index);

// Installs the program's translations for INDEX and Qt's own (standard dialogs and buttons) on
// APP; only that one language is loaded. English loads nothing. Returns false when our
// translations for INDEX are missing.
bool installTranslations(QCoreApplication& app, int index);

// Takes back what installTranslations installed: the program speaks English again.
void removeTranslations(QCoreApplication& app);

} // namespace vexa::i18n
