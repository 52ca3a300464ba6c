// cabbie_translate: fills one of the game's text tables from an online translation service
// and writes the table's source file. A developer runs it and reviews the diff; the game
// itself never calls the service.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "content/texts/GameTexts.h"
#include "tools/translate/TableFill.h"
#include "tools/translate/TableSource.h"

namespace {

using namespace cabbie;

struct Table {
    std::string_view name;
    std::span<const startup::TextEntry> (*texts)();
    std::string_view function;
    std::string_view heading;
};

const Table kTables[] = {
    {"levels", &texts::LevelScreenTexts, "LevelScreenTexts", "The level screens' texts."},
    {"menu", &texts::MenuScreenTexts, "MenuScreenTexts", "The main menu's texts."},
    {"templates", &texts::TemplateTexts, "TemplateTexts", "Texts built from parts."},
};

constexpr const char* kUsage =
    "usage: cabbie_translate --host HOST[:PORT] --table levels|menu|templates [options]\n"
    "  --out FILE     write the filled table's source there (default: standard output)\n"
    "  --all          translate texts already written too (default: only empty ones)\n"
    "  --lang CODE    only this language (ar, zh-CN, fr, ...); may be repeated\n"
    "  --from N       start at entry N (past the end starts again at 0)\n"
    "  --count N      handle N entries\n"
    "  --timeout S    whole-request time-out in seconds (default 10)\n"
    "Plain http is used only for a host on this machine; every other host is asked over https.\n";

bool ReadNumber(std::string_view s, std::size_t& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

int Fail(const std::string& message) {
    std::cerr << "cabbie_translate: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    tools::TranslationService service;
    tools::FillOptions options;
    const Table* table = nullptr;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string_view value = hasValue ? argv[i + 1] : "";
        if (a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--all") {
            options.replaceWritten = true;
            continue;
        }
        if (!hasValue) return Fail(std::string(a) + " needs a value");
        ++i;
        std::size_t n = 0;
        if (a == "--host") {
            service.host = value;
        } else if (a == "--table") {
            for (const Table& t : kTables)
                if (t.name == value) table = &t;
            if (!table) return Fail("no table named '" + std::string(value) + "'");
        } else if (a == "--out") {
            out = value;
        } else if (a == "--lang") {
            bool known = false;
            for (startup::Language l : startup::kAllLanguages)
                if (l != startup::Language::English && startup::ServiceCode(l) == value) {
                    options.languages.push_back(l);
                    known = true;
                }
            if (!known) return Fail("no game language with the code '" + std::string(value) + "'");
        } else if (a == "--from" && ReadNumber(value, n)) {
            options.from = n;
        } else if (a == "--count" && ReadNumber(value, n)) {
            options.count = n;
        } else if (a == "--timeout" && ReadNumber(value, n) && n > 0 && n <= 600) {
            service.limits.totalTimeoutMs = static_cast<long>(n) * 1000;
        } else {
            return Fail("bad option '" + std::string(a) + " " + std::string(value) + "'");
        }
    }
    if (service.host.empty()) return Fail("--host is needed");
    if (!table) return Fail("--table is needed");

    std::vector<tools::EditableText> texts = tools::LoadTable(table->texts());
    const tools::FillReport report = tools::FillTable(texts, service, options);
    for (const std::string& note : report.notes) std::cerr << note << "\n";
    std::cerr << "from entry " << report.from << ": " << report.asked << " asked, " << report.filled << " filled, "
              << report.refused << " refused, " << report.failed << " failed\n";

    const std::string source = tools::TableSource(texts, table->function, table->heading);
    if (out.empty()) {
        std::cout << source;
    } else {
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        if (!(file << source)) return Fail("could not write " + out);
    }
    return report.failed > 0 || report.refused > 0 ? 1 : 0;
}
