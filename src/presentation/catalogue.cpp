// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/catalogue.h"

namespace tarnivel {

// Texts are found by a linear search on the Czech words together with their context, so the same
// words under another context are a different message. A missing or empty translation falls back
// to the Czech.
std::string_view Catalogue::Text(SourceText source) const {
    if (code_ == kSourceLanguage) return source.id;   // every text is its own translation
    for (const Message& m : messages_) {
        if (m.id == source.id && m.context == source.context) return m.text.empty() ? source.id : m.text;
    }
    return source.id;
}

const Catalogue* FindCatalogue(std::string_view code) {
    for (const Catalogue& catalogue : Catalogues()) {
        if (catalogue.Code() == code) return &catalogue;
    }
    return nullptr;
}

const Catalogue& SourceCatalogue() {
    // Looked up once, on first use; Catalogues() must contain kSourceLanguage, because the result
    // is dereferenced unchecked.
    static const Catalogue& source = *FindCatalogue(kSourceLanguage);
    return source;
}

std::string LanguageCodes() {
    std::string codes;
    for (const Catalogue& catalogue : Catalogues()) {
        if (!codes.empty()) codes += ", ";
        codes += catalogue.Code();
    }
    return codes;
}

}  // namespace tarnivel
