#pragma once
// What a JSON service answered, taken only when it is what the caller expects: status 200, a
// JSON object whose `member` is a string, non-empty and no longer than the cap. An error page,
// "fail", nulls, another shape or an oversized value give nothing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cabbie::http {

std::optional<std::string> StringMember(long status, std::string_view body, std::string_view member,
                                        std::size_t maxBytes);

}  // namespace cabbie::http
