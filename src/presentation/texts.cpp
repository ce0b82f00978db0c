// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/texts.h"

#include <vector>

#include "scene/timer.h"

namespace tarnivel {

namespace {

// Holds the language on show and translates source texts through it. Until ShowLanguage() sets a
// catalogue, the source catalogue serves. Words() looks a text up at each call, so a change of
// language reaches later calls without further work. Only the catalogue's address is kept, so it
// must live as long as it is on show.
const Catalogue* shown = nullptr;

}  // namespace

const Catalogue& ShownLanguage() { return shown != nullptr ? *shown : SourceCatalogue(); }

void ShowLanguage(const Catalogue& language) { shown = &language; }

std::string_view Words(std::string_view source) { return ShownLanguage().Text(source); }

std::string_view Words(SourceText source) { return ShownLanguage().Text(source); }

// Every toolkit error the model can raise, in the catalogues under the words the
// toolkit writes.
static_assert(Tr("Not enough timers available").id == kNoTimersMessage);

std::string_view ErrorText(std::string_view message) { return Words(message); }

std::string Sentence(SourceText pattern, std::initializer_list<std::string_view> parts) {
    const std::string_view translated = Words(pattern);
    const std::vector<std::string_view> filling(parts);
    std::string out;
    out.reserve(translated.size() + 32);
    // Only the pattern is scanned, so braces inside a part stay plain text.
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const char c = translated[i];
        const std::size_t close = c == '{' ? translated.find('}', i) : std::string_view::npos;
        // A placeholder is one digit from 1 to 9 in braces: {1} takes parts[0]. One without a
        // matching part is dropped; other braces are copied as they stand.
        if (close != std::string_view::npos && close == i + 2 && translated[i + 1] >= '1' && translated[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(translated[i + 1] - '1');
            if (n < filling.size()) out += filling[n];
            i = close;
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace tarnivel
