/*
 * Runs one blocking GET: curl hands the body to Write piece by piece, Write fills the result
 * through the Sink, and the transfer's outcome decides between a reply and an error text.
 */
#include "packages/http/HttpFetch.h"

#include <curl/curl.h>

#include <memory>

namespace cabbie::http {

namespace {
struct Sink {
    std::string* body;
    std::size_t cap;
    bool overflowed = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never exceeds the cap: with 65536 allowed and 60000
    // held, a piece of 6000 is refused whole.
    if (sink->body->size() + n > sink->cap) {
        sink->overflowed = true;
        return 0;  // curl ends the transfer with a write error
    }
    sink->body->append(data, n);
    return n;
}
}  // namespace

FetchResult HttpGet(const std::string& url, const FetchLimits& limits) {
    FetchResult result;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.error = "curl could not start";
        return result;
    }
    Sink sink{&result.body, limits.maxBodyBytes};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as its own 3xx status.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals (threads)
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Catches a size announced in advance; Write covers replies that do not announce one.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        // Drops the part received before the failure, so a failed result carries no body.
        result.body.clear();
        result.error = sink.overflowed ? "the reply is longer than " + std::to_string(limits.maxBodyBytes) + " bytes"
                                       : curl_easy_strerror(code);
        return result;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    // The status is not judged here: a 404 with a full body is still ok.
    result.ok = true;
    return result;
}

}  // namespace cabbie::http
