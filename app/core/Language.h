// SPDX-License-Identifier: MIT
// Language texts: the twelve language codes, GetText, the localisation of windows, header captions
// with "¤" tokens, and the language menu procedures.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dao {
class Database;
}
namespace forms {
class Form;
class Label;
}  // namespace forms

namespace modQuorix {

// The codes in the order of the language menu; each is also the name of a text column.
inline constexpr std::array<std::string_view, 12> LanguageCodes{"ENG", "FRE", "SWE", "GER", "POR", "DAN",
                                                                "DUT", "SPA", "POL", "ITA", "CZE", "FIN"};

// The captions of the language items mnuENG ... mnuFIN, the same in every window and not translated.
inline constexpr std::array<std::string_view, 12> LanguageMenuCaptions{
    "English", "French",  "Swedish", "German",  "Portugise", "Danish",
    "Dutch",   "Spanish", "Polish",  "Italian", "Czech",     "Finnish"};

// One of the twelve codes, compared exactly (upper case).
bool IsLanguageCode(std::string_view code);

// The text of a text id in the current language; "" for a Null cell. A missing row gives
// MissingTextPlaceholder; the first one met in an opened language database beeps and shows
// MissingTextsMessage with how many of the program's texts the database lacks, once per run; any other
// failure (language database not open, an unknown language code, an id above
// 31267) shows ShowError's box. Never raises.
std::string GetText(int16_t id);

// What a text missing from the language database shows in its place: "[2557]" (its element id).
std::string MissingTextPlaceholder(int elementId);
// "The language database <file> lacks <count> of the program's texts; ...".
std::string MissingTextsMessage(std::size_t count, const std::string& database);

// The text the main window needs first, its caption: a language database without it holds no texts of
// the program.
inline constexpr int16_t MainWindowCaptionText = 1026;

// Refuses a language database that holds no texts as one without its table is refused (3343, naming
// the file): its table lacks the main window's caption in `language` ("ENG" for a code that is none of
// the twelve), or has no column for it. Otherwise every text would show its own box.
void RequireLanguageTexts(const dao::Database& database, std::string_view language);

// Gives the window and its controls the texts of the ids they carry. Every step that fails is skipped.
void LocalizeForm(forms::Form& window);

// Font size 14 and the caption rendered from a header text: each "¤" followed by a text id becomes the
// id's text and a blank; the id ends at the next blank, or at a "/" before it (both dropped), or at the
// end of the text; CR LF becomes ", ". A text without any token is shown as it is. Raises 13 for a
// token that is no number.
void SetHeaderCaption(forms::Label& label, const std::string& headerText);

// Ticks the item "mnu" + gsLanguage; an unknown code becomes "ENG". Raises 438 when the window lacks
// the item.
void CheckLanguageMenu(forms::Form& window);

// gsLanguage := the code, only its item ticked, the window localised again.
void SetLanguage(forms::Form& window, std::string_view code);
void SetLanguageENG(forms::Form& window);
void SetLanguageFRE(forms::Form& window);
void SetLanguageSWE(forms::Form& window);
void SetLanguageGER(forms::Form& window);
void SetLanguagePOR(forms::Form& window);
void SetLanguageDAN(forms::Form& window);
void SetLanguageDUT(forms::Form& window);
void SetLanguageSPA(forms::Form& window);
void SetLanguagePOL(forms::Form& window);
void SetLanguageITA(forms::Form& window);
void SetLanguageCZE(forms::Form& window);
void SetLanguageFIN(forms::Form& window);

}  // namespace modQuorix
