// Addresses of outside services and the check on what a JSON service answers.
#include <gtest/gtest.h>

#include "packages/http/JsonReply.h"
#include "packages/http/ServiceUrl.h"

namespace cabbie::http {
namespace {

TEST(ServiceUrl, PlainHttpOnlyToThisMachineAndOnlyForAPlainHost) {
    EXPECT_EQ(ServiceUrl("127.0.0.1:8080", "/json/?fields=country"), "http://127.0.0.1:8080/json/?fields=country");
    EXPECT_EQ(ServiceUrl("localhost", "/x"), "http://localhost/x");
    EXPECT_EQ(ServiceUrl("geo.example.com", "/json/"), "https://geo.example.com/json/");
    // This host is a name that merely starts like a loopback address. A check on the prefix "127."
    // would send its traffic over plain http.
    EXPECT_EQ(ServiceUrl("127.example.com", "/x"), "https://127.example.com/x");
    // A host that brings its own user part, path or query would change where the request goes, so
    // it is refused and not cleaned up. An empty port and an unclosed bracket are refused as well.
    for (const char* bad : {"", "user@geo.example.com", "geo.example.com/evil", "geo.example.com?q=1", "host:", "[::1"})
        EXPECT_EQ(ServiceUrl(bad, "/x"), std::nullopt) << bad;
}

TEST(JsonReply, OnlyAStringMemberOfAGoodReplyIsTaken) {
    EXPECT_EQ(StringMember(200, R"({"country":"Pakistan"})", "country", 64), "Pakistan");
    EXPECT_EQ(StringMember(200, R"({"country":"Côte d'Ivoire","x":1})", "country", 64), "Côte d'Ivoire");
    const struct {
        long status;
        const char* body;
    } refused[] = {
        {500, R"({"country":"Pakistan"})"}, {404, "Not found"}, {200, "fail"}, {200, ""}, {200, "null"},
        {200, R"({"country":null})"}, {200, R"({"country":""})"}, {200, R"({"country":["Pakistan"]})"},
        {200, R"({"nation":"Pakistan"})"}, {200, R"(["country","Pakistan"])"}, {200, R"({"country":"Pakis)"},
        {200, R"({"country":"A country name longer than the cap"})"},
    };
    // The cap is 16 here, so "Pakistan" with its 8 characters would fit and those bodies fail for
    // their status or shape. Only the last one, a well-formed string of 34 characters, is refused
    // for its length.
    for (const auto& r : refused) EXPECT_EQ(StringMember(r.status, r.body, "country", 16), std::nullopt) << r.body;
}

}  // namespace
}  // namespace cabbie::http
