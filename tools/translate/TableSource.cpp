/*
 * Generates the C++ source of a text table as one string. TableSource writes the fixed frame and
 * walks the entries, passing each key and text through CppLiteral so that it reads back as the
 * same bytes. The function name and heading go in unescaped, so they must be a valid identifier
 * and a single line.
 */
#include "tools/translate/TableSource.h"

#include <cstdio>

namespace cabbie::tools {

std::string CppLiteral(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so the bytes of UTF-8 letters compare as 0x80 and above and not as negative
        // control codes.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X\"\"", c);  // the split stops the next char joining the escape
            out += hex;
        } else if (text.substr(i, 2) == "\u00A0") {
            out += "\\u00A0";  // spaces that do not break, kept visible in the source
            // This space is two bytes long and the narrow one below three; the loop's own step
            // accounts for the first.
            ++i;
        } else if (text.substr(i, 3) == "\u202F") {
            out += "\\u202F";
            i += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string TableSource(const std::vector<EditableText>& table, std::string_view functionName,
                        std::string_view heading) {
    std::string out;
    out += "// " + std::string(heading) + "\n";
    out += "// Each entry: key, English, then Arabic, Chinese, French, German, Hindi, Indonesian, Italian,\n";
    out += "// Japanese, Korean, Portuguese, Russian, Spanish.\n";
    out += "#include <array>\n\n#include \"content/texts/GameTexts.h\"\n\n";
    out += "namespace cabbie::texts {\nnamespace {\n\n";
    out += "constexpr std::array kTexts = std::to_array<TextEntry>({\n";
    for (const EditableText& e : table) {
        out += "    {" + CppLiteral(e.key) + ", " + CppLiteral(e.texts[0]) + ",\n     {";
        for (std::size_t i = 1; i < e.texts.size(); ++i) {
            // Breaks the line before items 5 and 9, which sets the twelve translations in three
            // rows of four.
            if (i > 1) out += i % 4 == 1 ? ",\n      " : ", ";
            out += CppLiteral(e.texts[i]);
        }
        out += "}},\n";
    }
    out += "});\n\n}  // namespace\n\n";
    out += "std::span<const TextEntry> " + std::string(functionName) + "() { return kTexts; }\n\n";
    out += "}  // namespace cabbie::texts\n";
    return out;
}

}  // namespace cabbie::tools
