#pragma once
// The address of one request to the translation service. Every query value is
// percent-encoded, so a text holding '&', '#', '+' or spaces reaches the service whole; the
// host's checks and the scheme are packages/http's.
#include <optional>
#include <string>
#include <string_view>

#include "packages/http/HttpFetch.h"
#include "packages/http/ServiceUrl.h"

namespace cabbie::tools {

using http::FetchLimits;
using http::FetchResult;
using http::HttpGet;
using http::IsLoopbackHost;
using http::PercentEncode;

struct TranslationService {
    std::string host;           // "translate.example.com" or "127.0.0.1:8080"
    FetchLimits limits;         // time-outs and the reply's size cap
    std::size_t maxTextBytes = 512;  // a longer translation is refused
};
// The request's address, or nothing when the host is not a plain host[:port].
std::optional<std::string> TranslationUrl(const TranslationService& service, std::string_view sourceCode,
                                          std::string_view targetCode, std::string_view text);

}  // namespace cabbie::tools
