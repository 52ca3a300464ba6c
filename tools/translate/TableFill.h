#pragma once
// Fills a text table from the translation service: every text is translated from its English
// source (never from another language's text), and a reply is kept only when the service
// answered properly and, for a template, the translation keeps every slot and plural form.
// Anything else leaves the table as it was.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/startup/Language.h"
#include "game/startup/TextEntry.h"
#include "tools/translate/TranslationRequest.h"
#include "tools/translate/TranslationRequest.h"

namespace cabbie::tools {

// One table entry as the tool edits it: the key and its 13 texts in "LanguageSet" order.
struct EditableText {
    std::string key;
    std::array<std::string, startup::kLanguageCount> texts;
};

std::vector<EditableText> LoadTable(std::span<const startup::TextEntry> table);

struct FillOptions {
    bool replaceWritten = false;  // false: only texts that are still empty
    std::vector<startup::Language> languages;  // empty: every language but English
    std::size_t from = 0;   // first entry to handle; past the end starts again at 0
    std::size_t count = 0;  // entries to handle; 0: to the end
};

struct FillReport {
    int asked = 0;    // requests sent
    int filled = 0;   // texts written
    int refused = 0;  // replies that were not a usable translation
    int failed = 0;   // requests that got no reply
    std::size_t from = 0;  // the entry the run started at
    std::vector<std::string> notes;
};

using Fetch = std::function<FetchResult(const std::string& url, const FetchLimits&)>;

FillReport FillTable(std::vector<EditableText>& table, const TranslationService& service, const FillOptions& options,
                     const Fetch& fetch = &HttpGet);

// Whether `translated` may stand for `english` in `l`: for a template, the same slots and
// every plural form `l` needs.
bool KeepsTemplate(std::string_view english, std::string_view translated, startup::Language l);

}  // namespace cabbie::tools
