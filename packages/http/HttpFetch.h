#pragma once
// One HTTP GET with libcurl: connect and total time-outs, no redirects, and a cap on the body
// (a longer body ends the transfer and fails it). Only http and https are spoken.
#include <string>

namespace cabbie::http {

struct FetchLimits {
    long connectTimeoutMs = 5000;        // ms
    long totalTimeoutMs = 10000;         // ms
    std::size_t maxBodyBytes = 64 * 1024;
};

struct FetchResult {
    bool ok = false;     // a complete reply arrived (whatever its status)
    long status = 0;     // HTTP status
    std::string body;
    std::string error;   // why not, when !ok
};

FetchResult HttpGet(const std::string& url, const FetchLimits& limits);

}  // namespace cabbie::http
