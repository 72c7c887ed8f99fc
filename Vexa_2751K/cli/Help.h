#pragma once

// The commands' --help texts, translated when printed. A help is a list of pieces: the synopsis
// lines and the option names stay as typed (they are what the user types); the words around
// them are looked up in the "vexa2751k help" context, and the option columns are laid out
// around whatever length the translation has.

#include <QString>

#include <initializer_list>

namespace vexa::cli {

struct HelpPiece {
    enum class Kind { Synopsis, Text, Row, Blank };
    Kind kind;
    const char* lead; // Synopsis: the line after "usage: "; Row: the option's names up to its column
    const char* text; // Text, Row: the English source text, lines split by '\n'
};

// One synopsis line; the first of a help follows the translated "usage:", the others are
// indented under it (their own leading spaces kept, so that a continuation stays aligned).
constexpr HelpPiece synopsis(const char* line) { return {HelpPiece::Kind::Synopsis, line, nullptr}; }
// A paragraph (QT_TRANSLATE_NOOP("vexa2751k help", ...)): its lines as the translation breaks them.
constexpr HelpPiece text(const char* source) { return {HelpPiece::Kind::Text, nullptr, source}; }
// An option LEAD (spaces to its column included) and its description; the description's later
// lines start at that column, however many the translation needs.
constexpr HelpPiece row(const char* lead, const char* source) { return {HelpPiece::Kind::Row, lead, source}; }
constexpr HelpPiece blank() { return {HelpPiece::Kind::Blank, nullptr, nullptr}; }

inline constexpr const char* kHelpContext = "vexa2751k help";

// The help in the program's language, each piece ended by a line break.
QString helpText(std::initializer_list<HelpPiece> pieces);
// Prints a help on standard output.
void printHelp(const QString& help);

} // namespace vexa::cli
