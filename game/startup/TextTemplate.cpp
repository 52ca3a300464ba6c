/*
 * Turns a pattern into a tree of nodes and writes that tree out as text for one language.
 * ParseNodes hands each '{' to ParseSlot, a plural slot goes on to ParseBranches, and each branch
 * calls ParseNodes again, so plurals may nest. Write walks the finished tree in the same recursive
 * way, looks values up by name and lets Choose pick a branch. The nodes copy their text, so a
 * parsed template does not depend on the pattern's memory.
 */
#include "game/startup/TextTemplate.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace cabbie::startup {

namespace {
using Node = TextTemplate::Node;
using Kind = TextTemplate::Node::Kind;

// One parser serves one pattern, because pos_ only moves forward and error_ stays set.
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    bool ParseAll(std::vector<Node>& out) {
        if (!ParseNodes(out, false)) return false;
        if (pos_ != s_.size()) return Fail("a '}' closes nothing");
        return true;
    }
    const std::string& error() const { return error_; }

private:
    // Returns false so that a caller can return the call itself. The first message is kept; its
    // position is the byte offset where reading stopped, which can lie after the word at fault.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message) + " at " + std::to_string(pos_);
        return false;
    }
    void SkipSpaces() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    static bool IsNameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    // Takes '=' as well, so a selector such as "=0" comes back as one word; ParseSlot therefore
    // has to refuse names that contain '='.
    std::string_view Word() {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && (IsNameChar(s_[pos_]) || s_[pos_] == '=')) ++pos_;
        return s_.substr(start, pos_ - start);
    }
    void AddLiteral(std::vector<Node>& out, std::string_view text) {
        if (text.empty()) return;
        if (!out.empty() && out.back().kind == Kind::Literal) out.back().text += text;
        else out.push_back(Node{Kind::Literal, std::string(text), nullptr});
    }

    // Nodes up to the end, or up to the '}' that closes a plural branch (left unread).
    bool ParseNodes(std::vector<Node>& out, bool inBranch) {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '}') return inBranch ? true : Fail("a '}' closes nothing");
            // Outside a branch '#' has no number to stand for and stays ordinary text.
            if (c == '#' && inBranch) {
                out.push_back(Node{Kind::Number, {}, nullptr});
                ++pos_;
                continue;
            }
            if (c == '{') {
                ++pos_;
                if (!ParseSlot(out)) return false;
                continue;
            }
            const std::size_t start = pos_;
            while (pos_ < s_.size() && s_[pos_] != '{' && s_[pos_] != '}' && !(inBranch && s_[pos_] == '#')) ++pos_;
            AddLiteral(out, s_.substr(start, pos_ - start));
        }
        return inBranch ? Fail("a plural branch is not closed") : true;
    }

    // Entered just past the '{'. What follows the name decides the kind: '}' makes a plain slot,
    // while a comma must lead to the word plural and a second comma. The plural node is added only
    // after all its branches have parsed.
    bool ParseSlot(std::vector<Node>& out) {
        SkipSpaces();
        const std::string_view name = Word();
        if (name.empty() || name.find('=') != std::string_view::npos) return Fail("a slot has no name");
        SkipSpaces();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            out.push_back(Node{Kind::Slot, std::string(name), nullptr});
            return true;
        }
        if (pos_ >= s_.size() || s_[pos_] != ',') return Fail("a slot is not closed");
        ++pos_;
        SkipSpaces();
        if (Word() != "plural") return Fail("only plural slots take options");
        SkipSpaces();
        if (pos_ >= s_.size() || s_[pos_] != ',') return Fail("a plural slot needs its branches");
        ++pos_;
        auto plural = std::make_shared<TextTemplate::Plural>();
        if (!ParseBranches(*plural)) return false;
        out.push_back(Node{Kind::Plural, std::string(name), std::move(plural)});
        return true;
    }

    bool ParseBranches(TextTemplate::Plural& plural) {
        for (;;) {
            SkipSpaces();
            if (pos_ >= s_.size()) return Fail("a plural slot is not closed");
            if (s_[pos_] == '}') {
                ++pos_;
                return plural.branches.empty() ? Fail("a plural slot has no branches") : true;
            }
            const std::string_view selector = Word();
            TextTemplate::Branch branch;
            if (selector.size() > 1 && selector[0] == '=') {
                const auto digits = selector.substr(1);
                const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), branch.exact);
                // from_chars stops at the first character it cannot use, so "=1x" would pass as 1
                // without the check that every character was consumed. A number too large for 64
                // bits is caught by ec.
                if (ec != std::errc() || end != digits.data() + digits.size()) return Fail("a bad exact number");
            } else if (auto category = CategoryNamed(selector)) {
                branch.category = category;
            } else {
                return Fail("an unknown plural category '" + std::string(selector) + "'");
            }
            SkipSpaces();
            if (pos_ >= s_.size() || s_[pos_] != '{') return Fail("a plural branch needs its text");
            ++pos_;
            if (!ParseNodes(branch.nodes, true)) return false;
            // ParseNodes succeeds in a branch only when it stands on the '}', so this step cannot
            // run past the end.
            ++pos_;  // the branch's '}'
            plural.branches.push_back(std::move(branch));
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::string error_;
};

// The first match wins if a name occurs twice. The pointer leads into `args` and is valid only as
// long as that list is.
const TextArg* Find(const TextArgs& args, std::string_view name) {
    for (const TextArg& a : args)
        if (a.name == name) return &a;
    return nullptr;
}

std::string ValueText(Language l, const TextArg& arg) {
    if (const auto* n = std::get_if<std::int64_t>(&arg.value)) return FormatNumber(l, *n);
    if (const auto* t = std::get_if<Seconds>(&arg.value)) return FormatTime(t->value);
    return std::get<std::string>(arg.value);
}

// Exact branches are searched first wherever they stand, so with "one {a} =1 {b}" the number 1
// gives b. The test for an empty category matters: a category branch keeps exact at 0 and would
// otherwise match n = 0. Next comes the language's own category, then Other. Null means no branch
// fits, and Write then adds nothing.
const TextTemplate::Branch* Choose(const TextTemplate::Plural& plural, Language l, std::int64_t n) {
    for (const auto& b : plural.branches)
        if (!b.category && b.exact == n) return &b;
    const PluralCategory wanted = PluralOf(l, n);
    const TextTemplate::Branch* other = nullptr;
    for (const auto& b : plural.branches) {
        if (b.category == wanted) return &b;
        if (b.category == PluralCategory::Other) other = &b;
    }
    return other;
}

// `number` is the value of the plural directly around these nodes, null at the top level, and is
// what '#' prints. A nested plural passes its own value down, while named slots are still looked
// up in the full `args`. Inserted values are not parsed, so braces in them come out as they are.
void Write(const std::vector<Node>& nodes, Language l, const TextArgs& args, const TextArg* number,
           std::string& out) {
    for (const Node& node : nodes) {
        switch (node.kind) {
            case Kind::Literal: out += node.text; break;
            case Kind::Number:
                if (number) out += ValueText(l, *number);
                break;
            case Kind::Slot:
                if (const TextArg* a = Find(args, node.text)) out += ValueText(l, *a);
                else out += "{" + node.text + "}";  // a caller forgot it: show where
                break;
            case Kind::Plural: {
                const TextArg* a = Find(args, node.text);
                // Only an integer can choose a branch, so a time or a string under this name is
                // treated like a missing value.
                const auto* n = a ? std::get_if<std::int64_t>(&a->value) : nullptr;
                if (!n) {
                    out += "{" + node.text + "}";
                    break;
                }
                if (const auto* branch = Choose(*node.plural, l, *n)) Write(branch->nodes, l, args, a, out);
                break;
            }
        }
    }
}

// A plural's own name counts too, since it needs a value like a plain slot. The set drops repeats,
// such as a {price} used in two branches, and gives the sorted order.
void CollectSlots(const std::vector<Node>& nodes, std::set<std::string>& names) {
    for (const Node& node : nodes) {
        if (node.kind == Kind::Slot || node.kind == Kind::Plural) names.insert(node.text);
        if (node.kind == Kind::Plural)
            for (const auto& b : node.plural->branches) CollectSlots(b.nodes, names);
    }
}

// The recursion runs before the push at the end, so a nested plural is listed ahead of the one
// around it. Two plurals on the same name give two entries, and exact branches add no category.
void CollectPlurals(const std::vector<Node>& nodes, std::vector<TextTemplate::PluralUse>& out) {
    for (const Node& node : nodes) {
        if (node.kind != Kind::Plural) continue;
        TextTemplate::PluralUse use{node.text, {}};
        for (const auto& b : node.plural->branches) {
            if (b.category) use.categories.push_back(*b.category);
            CollectPlurals(b.nodes, out);
        }
        out.push_back(std::move(use));
    }
}

// How a language groups digits: the separator, whether Indian grouping applies (1,00,000)
// and the fewest digits a number needs before it is grouped.
struct Grouping {
    // A view rather than a char, because the no-break spaces take several bytes in UTF-8.
    std::string_view separator;
    bool indian = false;
    int minDigits = 4;
};
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kNoBreakSpace = "\u00A0";

Grouping GroupingOf(Language l) {
    switch (l) {
        case Language::French: return {kNarrowNoBreakSpace};
        case Language::Russian: return {kNoBreakSpace};
        case Language::German:
        case Language::Indonesian:
        case Language::Italian:
        case Language::Portuguese: return {"."};
        case Language::Spanish: return {".", false, 5};  // "1000" but "10.000"
        case Language::Hindi: return {",", true};
        default: return {","};
    }
}
}  // namespace

// `error` may be null and is written only on failure. Nodes read before the failure are dropped
// with `t`, so a caller never gets half a template.
std::optional<TextTemplate> TextTemplate::Parse(std::string_view pattern, std::string* error) {
    Parser parser(pattern);
    TextTemplate t;
    if (!parser.ParseAll(t.nodes_)) {
        if (error) *error = parser.error();
        return std::nullopt;
    }
    return t;
}

std::string TextTemplate::Format(std::string_view pattern, Language l, const TextArgs& args) {
    if (pattern.find_first_of("{}") == std::string_view::npos) return std::string(pattern);
    const auto t = Parse(pattern);
    return t ? t->Format(l, args) : std::string(pattern);
}

std::string TextTemplate::Format(Language l, const TextArgs& args) const {
    std::string out;
    Write(nodes_, l, args, nullptr, out);
    return out;
}

std::vector<std::string> TextTemplate::SlotNames() const {
    std::set<std::string> names;
    CollectSlots(nodes_, names);
    return {names.begin(), names.end()};
}

std::vector<TextTemplate::PluralUse> TextTemplate::Plurals() const {
    std::vector<PluralUse> out;
    CollectPlurals(nodes_, out);
    return out;
}

bool TextTemplate::HasSlots() const {
    // The top level is enough: anything inside a branch sits under a plural node, which already
    // counts.
    return std::any_of(nodes_.begin(), nodes_.end(), [](const Node& n) { return n.kind != Kind::Literal; });
}

std::string FormatNumber(Language l, std::int64_t n) {
    // The magnitude is taken in unsigned arithmetic, because negating the lowest int64 value would
    // overflow. The sign stays out of the digits and does not count towards minDigits, so -1000 in
    // Spanish stays "-1000".
    const std::string digits = std::to_string(n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
    const Grouping g = GroupingOf(l);
    std::string out = n < 0 ? "-" : "";
    if (static_cast<int>(digits.size()) < g.minDigits) return out + digits;
    // Walk from the left; a separator goes before each group that starts at `i`.
    const std::size_t len = digits.size();
    for (std::size_t i = 0; i < len; ++i) {
        const std::size_t left = len - i;  // digits from here to the end
        // Indian grouping ends with a group of three and has pairs before it. For 1234567 the
        // separators go where 5 and 3 digits are left, giving 12,34,567; by threes they go at 6
        // and 3, giving 1,234,567.
        const bool groupStart = g.indian ? (left == 3 || (left > 3 && (left - 3) % 2 == 0)) : left % 3 == 0;
        if (i > 0 && groupStart) out += g.separator;
        out += digits[i];
    }
    return out;
}

std::string FormatTime(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours take what the minutes cannot hold: 3725 splits into 1, 2 and 5 and reads 1:02:05,
    // while 65 reads 1:05. The leading unit is not padded.
    const std::int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (h > 0) return std::to_string(h) + ":" + two(m) + ":" + two(s);
    return std::to_string(m) + ":" + two(s);
}

}  // namespace cabbie::startup
