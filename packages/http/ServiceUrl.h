#pragma once
// Addresses of requests to outside services. The host is checked so it cannot smuggle in a
// path, a user or a query; plain http is only allowed to this machine (a local test service),
// everything else goes over https. Query values are percent-encoded by the caller.
#include <optional>
#include <string>
#include <string_view>

namespace cabbie::http {

// RFC 3986: letters, digits and "-._~" stay, every other byte becomes %XX.
std::string PercentEncode(std::string_view text);

// A host name or IPv4 address, optionally "[v6]", then an optional ":port"; nothing else.
bool IsPlainHost(std::string_view host);
// True for a host (with an optional port) that names this machine.
bool IsLoopbackHost(std::string_view host);

// "https://host/path?query" ("http://" for this machine), or nothing when the host is not a
// plain host[:port].
std::optional<std::string> ServiceUrl(std::string_view host, std::string_view pathAndQuery);

}  // namespace cabbie::http
