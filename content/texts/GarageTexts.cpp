// The garage's plate and stance texts. Each entry: key, English, then Arabic, Chinese, French,
// German, Hindi, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish.
#include <array>

#include "content/texts/GameTexts.h"

namespace cabbie::texts {
namespace {

constexpr std::array kTexts = std::to_array<TextEntry>({
    // The customisation page's plate tab
    {"custom.plate", "Plate",
     {"اللوحة", "车牌", "Plaque", "Kennzeichen", "नंबर प्लेट", "Pelat", "Targa", "ナンバー", "번호판", "Placa", "Номер",
      "Matrícula"}},
    {"plate.text", "Plate text",
     {"نص اللوحة", "车牌文字", "Texte de la plaque", "Kennzeichentext", "प्लेट का टेक्स्ट", "Teks pelat", "Testo della targa",
      "ナンバーの文字", "번호판 문구", "Texto da placa", "Надпись на номере", "Texto de la matrícula"}},
    {"plate.use", "Use this plate",
     {"استخدم هذه اللوحة", "使用此车牌", "Prendre cette plaque", "Dieses nehmen", "यह प्लेट लगाएँ", "Pakai pelat ini",
      "Usa questa targa", "このナンバーにする", "이 번호판 사용", "Usar esta placa", "Поставить этот", "Usar esta"}},
    // The tuning page's stance tabs
    {"tuning.suspension", "Suspension",
     {"التعليق", "悬挂", "Suspension", "Fahrwerk", "सस्पेंशन", "Suspensi", "Sospensioni", "サスペンション", "서스펜션",
      "Suspensão", "Подвеска", "Suspensión"}},
    {"tuning.camber", "Camber",
     {"ميلان العجلات", "车轮外倾", "Carrossage", "Sturz", "कैम्बर", "Camber", "Campanatura", "キャンバー", "캠버",
      "Cambagem", "Развал", "Caída"}},
    {"tuning.front", "Front",
     {"الأمام", "前轮", "Avant", "Vorne", "आगे", "Depan", "Anteriore", "フロント", "앞", "Dianteira", "Перед", "Delantera"}},
    {"tuning.rear", "Rear",
     {"الخلف", "后轮", "Arrière", "Hinten", "पीछे", "Belakang", "Posteriore", "リア", "뒤", "Traseira", "Зад", "Trasera"}},
});

}  // namespace

std::span<const TextEntry> GarageTexts() { return kTexts; }

}  // namespace cabbie::texts
