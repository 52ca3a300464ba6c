/*
 * Pulls one string out of a JSON reply and returns nothing at the first check that fails.
 */
#include "packages/http/JsonReply.h"

#include <nlohmann/json.hpp>

namespace cabbie::http {

std::optional<std::string> StringMember(long status, std::string_view body, std::string_view member,
                                        std::size_t maxBytes) {
    if (status != 200) return std::nullopt;
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, bad JSON parses to a discarded value, which is not an object and stops
    // here.
    if (!reply.is_object()) return std::nullopt;
    const auto it = reply.find(member);
    if (it == reply.end() || !it->is_string()) return std::nullopt;
    std::string value = it->get<std::string>();
    if (value.empty() || value.size() > maxBytes) return std::nullopt;
    return value;
}

}  // namespace cabbie::http
