// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's texts in each language. The Czech texts are the source: the program
// asks for a text by its Czech words (and, where the same words could need different
// translations, a context), and a catalogue gives them in its language, or the Czech
// words themselves where it has no translation. The catalogues are po/CODE.po for the
// languages in po/LINGUAS, compiled into the program at build time
// (po/compile_catalogues.cmake), so there is no file to find at run time.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarnivel {

// One message of a catalogue: context, Czech source and the text in the catalogue's
// language (empty when not translated, as in the source catalogue itself).
struct Message {
    std::string_view context;
    std::string_view id;
    std::string_view text;
};

// A Czech text the program shows, with its context. Every string literal handed to
// Words or Tr in src/ is in po/cs.po, and nothing else is but the model's
// captions (a test reads the sources and checks).
struct SourceText {
    std::string_view context;
    std::string_view id;
};
constexpr SourceText Tr(std::string_view id) { return {{}, id}; }
constexpr SourceText Tr(std::string_view context, std::string_view id) { return {context, id}; }
// A text that reads the same in every language (a digit), not in the catalogues.
constexpr SourceText Same(std::string_view text) { return {{}, text}; }

class Catalogue {
public:
    constexpr Catalogue(std::string_view code, std::span<const Message> messages)
        : code_(code), messages_(messages) {}

    // The language's code as in po/LINGUAS: "cs", "en".
    std::string_view Code() const { return code_; }
    std::span<const Message> Messages() const { return messages_; }

    // The text in this language; the Czech source where there is no translation.
    std::string_view Text(SourceText source) const;
    // A text the model wrote (a caption), which carries no context.
    std::string_view Text(std::string_view czech) const { return Text(Tr(czech)); }
    // The language's name in itself, for a language choice: "Čeština", "English".
    std::string_view Name() const { return Text(Tr("language name", "Čeština")); }

private:
    std::string_view code_;
    std::span<const Message> messages_;
};

// Every language, in the order of their codes; the source language among them.
std::span<const Catalogue> Catalogues();

inline constexpr std::string_view kSourceLanguage = "cs";

// The catalogue of a code, or nullptr.
const Catalogue* FindCatalogue(std::string_view code);
// The source language's catalogue: the texts as the program writes them.
const Catalogue& SourceCatalogue();
// The codes for a message: "cs, de, en, sk".
std::string LanguageCodes();

}  // namespace tarnivel
