/*
 * Changes the simulation's settings from text. Override splits a comma-separated list, Set picks
 * the field for a key, and the helpers parse and check the value. An empty string means success;
 * anything else is the error message.
 */
#include "packages/ads/AdSimulation.h"

#include <charconv>
#include <cmath>

namespace cabbie::ads {

namespace {

// The whole text must be a number: "0.5x" fails because parsing stops early. from_chars also
// accepts "inf" and "nan", hence the finite check; a NaN would slip through the range comparisons
// in Ranged.
bool Number(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// Both limits are allowed, and `out` changes only on success.
std::string Ranged(std::string_view key, std::string_view value, double low, double high, double& out) {
    double v = 0.0;
    if (!Number(value, v) || v < low || v > high)
        return std::string(key) + " needs a number from " + std::to_string(static_cast<int>(low)) + " to " +
               std::to_string(static_cast<int>(high)) + ", not '" + std::string(value) + "'";
    out = v;
    return {};
}

std::string Flag(std::string_view key, std::string_view value, bool& out) {
    if (value == "1" || value == "true") {
        out = true;
    } else if (value == "0" || value == "false") {
        out = false;
    } else {
        return std::string(key) + " needs 0 or 1, not '" + std::string(value) + "'";
    }
    return {};
}

}  // namespace

std::string AdSimulation::Set(std::string_view key, std::string_view value) {
    if (key == "fill") return Ranged(key, value, 0.0, 1.0, fill);
    if (key == "delay") return Ranged(key, value, 0.0, kMaxDelay, delay);
    if (key == "fail") return Ranged(key, value, 0.0, 1.0, failure);
    if (key == "show") return Ranged(key, value, 0.0, kMaxSeconds, showSeconds);
    if (key == "video") return Ranged(key, value, 0.0, kMaxSeconds, videoSeconds);
    if (key == "offline") return Flag(key, value, offline);
    if (key == "review") return Flag(key, value, reviewWorks);
    return "unknown key '" + std::string(key) + "' (fill, delay, fail, offline, show, video, review)";
}

std::string AdSimulation::Override(std::string_view text) {
    // Works on a copy, so "fill=0.5,delay=x" fails without changing fill.
    AdSimulation changed = *this;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        // A trailing comma is accepted, but an empty pair in the middle is an error. For a
        // repeated key the last value wins.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos || eq == 0) return "needs key=value, not '" + std::string(pair) + "'";
        if (std::string why = changed.Set(pair.substr(0, eq), pair.substr(eq + 1)); !why.empty()) return why;
    }
    *this = changed;
    return {};
}

}  // namespace cabbie::ads
