#pragma once
// A text built from parts: literal words and named slots, written once per language so each
// language puts the parts in its own order and picks its own plural forms.
//
//   "Buy for {price}"                       a slot: a number, a word or a time
//   "{price}で購入"                          the same slot where Japanese puts it
//   "{coins, plural, one {# coin} other {# coins}}"
//                                           one branch per plural category of the language
//                                           (zero one two few many other) or an exact "=0";
//                                           "#" is the number, written the language's way
//
// Numbers are grouped the language's way (3,000 / 3 000 / 3.000); a time reads m:ss.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/startup/Language.h"
#include "game/startup/PluralRules.h"
#include "game/startup/TextArgs.h"

namespace cabbie::startup {

class TextTemplate {
public:
    struct Plural;
    struct Node {
        enum class Kind : std::uint8_t { Literal, Slot, Plural, Number } kind = Kind::Literal;
        std::string text;                  // Literal: the words; Slot and Plural: the slot name
        std::shared_ptr<const Plural> plural;  // Plural only
    };
    struct Branch {
        std::optional<PluralCategory> category;  // none: an exact match
        std::int64_t exact = 0;
        std::vector<Node> nodes;
    };
    struct Plural {
        std::vector<Branch> branches;
    };

    // Nothing, with `error` set, when the pattern is not well formed.
    static std::optional<TextTemplate> Parse(std::string_view pattern, std::string* error = nullptr);
    // A pattern that does not parse is shown as written, so a fault is visible but harmless.
    static std::string Format(std::string_view pattern, Language l, const TextArgs& args);

    std::string Format(Language l, const TextArgs& args) const;

    // Every slot name, sorted, each once (slots inside plural branches included).
    std::vector<std::string> SlotNames() const;
    // For each plural slot: its name and the categories it has a branch for.
    struct PluralUse {
        std::string slot;
        std::vector<PluralCategory> categories;
    };
    std::vector<PluralUse> Plurals() const;
    bool HasSlots() const;

private:
    std::vector<Node> nodes_;
};

// `n` written with the language's digit grouping.
std::string FormatNumber(Language l, std::int64_t n);
// A time of `seconds` as m:ss (h:mm:ss from an hour on).
std::string FormatTime(std::int64_t seconds);

}  // namespace cabbie::startup
