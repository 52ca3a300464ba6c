#pragma once
// Writes a text table back as the C++ source it lives in (content/texts), one entry per text
// in the same layout, so a filled table is reviewed as a diff and built like any other.
#include <string>
#include <string_view>
#include <vector>

#include "tools/translate/TableFill.h"

namespace cabbie::tools {

// A C++ string literal holding `text` (UTF-8 kept as is; quotes, backslashes, control and
// invisible spacing characters escaped).
std::string CppLiteral(std::string_view text);

// The whole source file of a table: `functionName` returns it.
std::string TableSource(const std::vector<EditableText>& table, std::string_view functionName,
                        std::string_view heading);

}  // namespace cabbie::tools
