#include "tools/translate/TranslationReply.h"

#include <nlohmann/json.hpp>

namespace cabbie::tools {

namespace {
bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

bool HasControl(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}
}  // namespace

std::optional<std::string> ParseTranslationReply(long status, std::string_view body, std::size_t maxTextBytes) {
    if (status != 200) return std::nullopt;
    // No exceptions: a body that is not JSON (or not valid UTF-8) is "discarded".
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_array() || reply.empty()) return std::nullopt;
    const nlohmann::json& segments = reply[0];
    if (!segments.is_array() || segments.empty()) return std::nullopt;
    std::string text;
    for (const nlohmann::json& segment : segments) {
        if (!segment.is_array() || segment.empty() || !segment[0].is_string()) return std::nullopt;
        text += segment[0].get_ref<const std::string&>();
        if (text.size() > maxTextBytes) return std::nullopt;
    }
    // The table keeps one line per text; the service sometimes adds trailing space.
    const auto last = text.find_last_not_of(" \t\r\n");
    text.erase(last == std::string::npos ? 0 : last + 1);
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    if (IsBlank(text) || HasControl(text)) return std::nullopt;
    return text;
}

}  // namespace cabbie::tools
