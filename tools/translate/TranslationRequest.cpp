#include "tools/translate/TranslationRequest.h"

namespace cabbie::tools {

std::optional<std::string> TranslationUrl(const TranslationService& service, std::string_view sourceCode,
                                          std::string_view targetCode, std::string_view text) {
    return http::ServiceUrl(service.host, "/translate_a/single?client=gtx&sl=" + PercentEncode(sourceCode) +
                                              "&tl=" + PercentEncode(targetCode) + "&dt=t&q=" + PercentEncode(text));
}

}  // namespace cabbie::tools
