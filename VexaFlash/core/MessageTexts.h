#pragma once

// The updater's user-visible texts, one row per message and one column per language.

#include <QString>
#include <QStringView>

#include <array>

namespace vexa::flash {

enum Message {
    TextProgress,       // word in front of the progress bar's caption
    TextTurnOff,        // first line at start
    TextWaiting,        // second line at start
    TextDeviceConnected,
    TextErasing,
    TextSaving,         // ends in a blank; the percentage follows
    TextUpdateFinished,
    MessageCount
};

inline constexpr int kLanguageCount = 9;

// The command-line words, in LanguageIndex order (0 = English).
extern const std::array<const char*, kLanguageCount> LanguageWords;

// MessageTexts[message][LanguageIndex], UTF-8.
extern const std::array<std::array<const char*, kLanguageCount>, MessageCount> MessageTexts;

// The first command-line argument, compared exactly; anything else is English (0).
int languageIndexFor(QStringView argument);

QString messageText(Message message, int languageIndex);

// The caption format of the progress bar: "Progress...[%d%%]" in English.
QString progressCaptionFormat(int languageIndex);

} // namespace vexa::flash
