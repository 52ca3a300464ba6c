/*
 * Turns a read-only text table into an editable copy and fills its gaps through the translation
 * service. For each chosen entry and language, FillTable builds a URL, fetches it, parses the
 * reply and checks it with KeepsTemplate before writing the field. A reply that fails at a step is
 * counted and noted, and the run moves on to the next language. The fetch is passed in as a
 * function, so the loop does not depend on how requests are made.
 */
#include "tools/translate/TableFill.h"

#include <algorithm>

#include "game/startup/TextTemplate.h"
#include "tools/translate/TranslationReply.h"

namespace cabbie::tools {

using startup::Language;

// Copies every key and text into strings the caller owns, each text at its language's index.
// FillTable relies on English being at index 0.
std::vector<EditableText> LoadTable(std::span<const startup::TextEntry> table) {
    std::vector<EditableText> out;
    out.reserve(table.size());
    for (const startup::TextEntry& e : table) {
        EditableText t{std::string(e.key), {}};
        for (Language l : startup::kAllLanguages) t.texts[startup::IndexOf(l)] = std::string(e.Written(l));
        out.push_back(std::move(t));
    }
    return out;
}

bool KeepsTemplate(std::string_view english, std::string_view translated, Language l) {
    const auto source = startup::TextTemplate::Parse(english);
    const auto own = startup::TextTemplate::Parse(translated);
    if (!source || !own) return false;
    if (own->SlotNames() != source->SlotNames()) return false;
    // Each plural in the translation must cover all categories of the target language, whatever
    // the English has; extra categories do no harm.
    for (const auto& plural : own->Plurals())
        for (startup::PluralCategory c : startup::CategoriesOf(l))
            if (std::find(plural.categories.begin(), plural.categories.end(), c) == plural.categories.end())
                return false;
    return true;
}

FillReport FillTable(std::vector<EditableText>& table, const TranslationService& service, const FillOptions& options,
                     const Fetch& fetch) {
    FillReport report;
    std::vector<Language> languages = options.languages;
    if (languages.empty()) languages.assign(startup::kAllLanguages.begin() + 1, startup::kAllLanguages.end());
    std::erase(languages, Language::English);  // the source is never overwritten

    // A cursor left past the table (it shrank since the last run) starts again at the top.
    report.from = options.from < table.size() ? options.from : 0;
    // An empty table with a cursor of 0 gets no note, as nothing was moved.
    if (options.from >= table.size() && options.from != 0)
        report.notes.push_back("entry " + std::to_string(options.from) + " is past the table's " +
                               std::to_string(table.size()) + "; starting at 0");
    // Clamped to the table: with two entries, from 1 and count 5 give min(2, 6) = 2.
    const std::size_t end =
        options.count == 0 ? table.size() : std::min(table.size(), report.from + options.count);

    for (std::size_t i = report.from; i < end; ++i) {
        EditableText& entry = table[i];
        const std::string& english = entry.texts[0];
        if (english.empty()) continue;
        for (Language l : languages) {
            std::string& field = entry.texts[startup::IndexOf(l)];
            if (!field.empty() && !options.replaceWritten) continue;
            const auto url = TranslationUrl(service, "en", startup::ServiceCode(l), english);
            // The host is the same for every request, so a refused one ends the run instead of
            // repeating the note for each text.
            if (!url) {
                report.notes.push_back("the host \"" + service.host + "\" is not a plain host[:port]");
                return report;
            }
            // Counted before the fetch, so asked equals filled, refused and failed together.
            ++report.asked;
            const FetchResult reply = fetch(*url, service.limits);
            const std::string where = entry.key + " (" + std::string(startup::ServiceCode(l)) + ")";
            // Only a fetch without a usable response ends here. An HTTP error page goes on to the
            // parser with its status and is counted as refused.
            if (!reply.ok) {
                ++report.failed;
                report.notes.push_back(where + ": " + reply.error);
                continue;
            }
            const auto text = ParseTranslationReply(reply.status, reply.body, service.maxTextBytes);
            if (!text || !KeepsTemplate(english, *text, l)) {
                ++report.refused;
                report.notes.push_back(where + ": not a usable translation (status " + std::to_string(reply.status) +
                                       ")");
                continue;
            }
            field = *text;
            ++report.filled;
        }
    }
    return report;
}

}  // namespace cabbie::tools
