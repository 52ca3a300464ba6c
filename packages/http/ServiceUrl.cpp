/*
 * Builds request addresses from a checked host and encodes query text. ServiceUrl runs IsPlainHost
 * first and only then picks the scheme with IsLoopbackHost, which cuts off the port without
 * checking it, so that order matters.
 */
#include "packages/http/ServiceUrl.h"

#include <cctype>

namespace cabbie::http {

namespace {
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

bool IsPlainHost(std::string_view host) {
    // The limit counts the port and brackets too.
    if (host.empty() || host.size() > 253) return false;
    std::string_view name = host;
    std::string_view port;
    if (name.front() == '[') {
        const auto close = name.find(']');
        if (close == std::string_view::npos) return false;
        for (char c : name.substr(1, close - 1))
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':') return false;
        // An empty "[]" passes the loop above, so it is refused here.
        if (close == 1) return false;
        const std::string_view rest = name.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return false;
        port = rest.empty() ? rest : rest.substr(1);
        if (!rest.empty() && port.empty()) return false;
    } else {
        // The split is at the first colon, so "a:80:90" leaves the port "80:90", which the digit
        // check below refuses; an IPv6 address therefore needs brackets.
        if (const auto colon = name.find(':'); colon != std::string_view::npos) {
            port = name.substr(colon + 1);
            name = name.substr(0, colon);
            if (port.empty()) return false;
        }
        if (name.empty()) return false;
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    }
    if (port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

namespace {
// 127.0.0.0/8 written as four numbers, so a name such as "127.example.com" is not taken for it.
bool IsLoopbackAddress(std::string_view name) {
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = name.find('.', start);
        const std::string_view part = name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Three digits at most keep value at 999 or less, so it cannot overflow.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

std::string_view HostName(std::string_view host) {
    // The brackets are kept because the loopback check compares against "[::1]".
    if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);
    return host.substr(0, host.find(':'));
}
}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // The unsigned value keeps bytes above 127 valid for isalnum and for the table index: 0xE9
        // gives 14 and 9, so "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool IsLoopbackHost(std::string_view host) {
    const std::string_view name = HostName(host);
    // Names are compared as written, so "LOCALHOST" does not match and gets https.
    return name == "localhost" || name == "[::1]" || IsLoopbackAddress(name);
}

std::optional<std::string> ServiceUrl(std::string_view host, std::string_view pathAndQuery) {
    if (!IsPlainHost(host)) return std::nullopt;
    const char* scheme = IsLoopbackHost(host) ? "http://" : "https://";
    return scheme + std::string(host) + std::string(pathAndQuery);
}

}  // namespace cabbie::http
