#pragma once
// The address of one request to the translation service. Every query value is
// percent-encoded, so a text holding '&', '#', '+' or spaces reaches the service whole; the
// host is checked so it cannot smuggle in a path, a user or a query; plain http is only
// allowed to this machine (a local test service), everything else goes over https.
#include <optional>
#include <string>
#include <string_view>

#include "tools/translate/HttpFetch.h"

namespace cabbie::tools {

struct TranslationService {
    std::string host;           // "translate.example.com" or "127.0.0.1:8080"
    FetchLimits limits;         // time-outs and the reply's size cap
    std::size_t maxTextBytes = 512;  // a longer translation is refused
};

// RFC 3986: letters, digits and "-._~" stay, every other byte becomes %XX.
std::string PercentEncode(std::string_view text);

// True for a host (with an optional port) that names this machine.
bool IsLoopbackHost(std::string_view host);

// The request's address, or nothing when the host is not a plain host[:port].
std::optional<std::string> TranslationUrl(const TranslationService& service, std::string_view sourceCode,
                                          std::string_view targetCode, std::string_view text);

}  // namespace cabbie::tools
