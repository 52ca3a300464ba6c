#pragma once
// What the translation service answered, taken only when it is what a translation looks like:
// status 200, a JSON array whose first item lists the segments (each an array whose item 0 is
// the translated text), and a non-empty result no longer than the cap. An error page, "fail",
// nulls or a body of the wrong shape give nothing.
#include <optional>
#include <string>
#include <string_view>

namespace cabbie::tools {

// The whole translation: the segments' texts joined in order (a text of two sentences comes
// back as two segments and keeps both).
std::optional<std::string> ParseTranslationReply(long status, std::string_view body, std::size_t maxTextBytes);

}  // namespace cabbie::tools
