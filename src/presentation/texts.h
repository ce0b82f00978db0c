// The words a user reads or hears that the model does not keep itself: accessible names,
// value words, the scene's description. They are written in Czech where they are used
// and pass through Words(), the one place where a language catalogue will turn them into
// another language; in Czech every text is its own translation.
#pragma once

#include <string>
#include <string_view>

namespace tarnivel {

// The text to show for the Czech `source` (a caption of the model or a text of this
// floor) in the language on show.
std::string_view Words(std::string_view source);

// A sentence with placeholders {1}, {2}, ... filled in order, after Words() has had the
// whole pattern, so that a translation may put the parts in its own order.
std::string Sentence(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace tarnivel
