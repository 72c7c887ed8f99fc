/*
 * Holds the updater's user-visible texts as a table of UTF-8 C strings, one row per Message and
 * one column per language, and reads from it. languageIndexFor turns the first command-line
 * argument into a column index, messageText reads one cell and falls back to the English column
 * for an out-of-range index, and progressCaptionFormat builds the progress bar's caption from the
 * TextProgress cell. Rows are looked up by the Message value and columns by the index into
 * LanguageWords, so the row order must follow the enum and the column order must follow
 * LanguageWords.
 */
#include "MessageTexts.h"

namespace vexa::flash {

// Matched exactly, case included, so "spanish" or "SPANISH" gives English (0), not Spanish.
const std::array<const char*, kLanguageCount> LanguageWords = {
    "English", "Spanish", "Italian", "French", "Polish", "Dutch", "Portuguese", "German", "Hungarian"};

// Order of every row: English, Spanish, Italian, French, Polish, Dutch, Portuguese, German, Hungarian.
// Rows are kept exactly as the translators delivered them, including the borrowed ones.
const std::array<std::array<const char*, kLanguageCount>, MessageCount> MessageTexts = {{
    // TextProgress
    {"Progress", "Progreso", "in corso", "Progression", "W toku", "Bezig", "Em andamento", "Forschitts",
     "Folyamatban"},
    // TextTurnOff
    {"Turn off the tester, then press power button until device is detected.",
     "Apague el tester, entonces presione el boton de puesta en marcha hasta que el tester sea detectado.",
     "Turn off the device, then press power button until device is detected.",
     "Turn off the device, then press power button until device is detected.",
     "Turn off the device, then press power button until device is detected.",
     "Turn off the device, then press power button until device is detected.",
     "Turn off the device, then press power button until device is detected.",
     "Turn off the device, then press power button until device is detected.",
     "Turn off the device, then press power button until device is detected."},
    // TextWaiting
    {"Waiting for device...", "Esperando dispositivo...", "In attesa del dispositivo",
     "En train d'attendre dispositif", "Oczekiwanie na urządzenie", "In afwachting van het toestel",
     "À espera do dispositivo", "Auf Gerät warten", "Várakozás a műszerre"},
    // TextDeviceConnected
    {"Device Connected", "Dispositivo conectado", "Dispositivo collegato", "Dispositif connecté",
     "Podłączone urządzenie", "Toestel aangesloten", "Dispositivo conectado", "Angeschlossenes Gerät",
     "Műszer csatlakoztatva"},
    // TextErasing
    {"Erasing old program", "Borrando programa antiguo", "Cancellazione del programma precedente",
     "En train d'effacer ancien logiciel", "Usuwanie poprzedniego programu", "Altes Programm löschen",
     "Apagar programa anterior", "Altes Programm löschen", "Az előző program törlése"},
    // TextSaving
    {"Saving updated program ", "Grabando programa actualizado ", "Salvataggio del programma aggiornato ",
     "En tran d'enregsitrer logiciel actualisé ", "Zapisywanie zaktualizowanego programu ",
     "Het geüpdatete programma wordt opgeslagen ", "Salvar programa atualizado ",
     "Aktualisiertes Programm registrieren ", "A frissített program mentése "},
    // TextUpdateFinished
    {"Update finished", "Actualización finalizada", "Aggiornamento terminato", "Actualisation terminée",
     "Aktualizacja zakończona", "Update klaar", "Atualização finalizada", "Aktualisierung beendet",
     "Frissítés befejeződött"},
}};

int languageIndexFor(QStringView argument)
{
    // Linear search that returns the first match: "German" gives 7; an empty or unknown argument
    // falls through to 0.
    for (int i = 0; i < kLanguageCount; ++i) {
        // QLatin1String is enough here because every language word is plain ASCII.
        if (argument == QLatin1String(LanguageWords[size_t(i)]))
            return i;
    }
    return 0;
}

QString messageText(Message message, int languageIndex)
{
    // An index such as -1 or 9 reads the English column instead of reading outside the row.
    if (languageIndex < 0 || languageIndex >= kLanguageCount)
        languageIndex = 0;
    // Decoded as UTF-8 because several rows hold letters outside Latin-1, such as the Polish and
    // Hungarian ones.
    return QString::fromUtf8(MessageTexts[size_t(message)][size_t(languageIndex)]);
}

QString progressCaptionFormat(int languageIndex)
{
    // The result is a printf-style format: "%d" takes the percentage and "%%" becomes a literal
    // percent sign, so English with 42 reads "Progress...[42%]".
    return messageText(TextProgress, languageIndex) + QStringLiteral("...[%d%%]");
}

} // namespace vexa::flash
