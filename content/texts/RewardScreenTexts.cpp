// The reward screens of the main menu: the daily reward. Each entry: key, English, then
// Arabic, Chinese, French, German, Hindi, Indonesian, Italian, Japanese, Korean, Portuguese,
// Russian, Spanish.
#include <array>

#include "content/texts/GameTexts.h"

namespace cabbie::texts {
namespace {

constexpr std::array kTexts = std::to_array<TextEntry>({
    // The daily reward panel.
    {"daily.title", "Daily reward",
     {"المكافأة اليومية", "每日奖励", "Récompense du jour", "Tagesbelohnung", "दैनिक इनाम", "Hadiah harian",
      "Premio del giorno", "デイリーボーナス", "일일 보상", "Prêmio diário", "Ежедневная награда", "Premio diario"}},
    {"daily.day", "Day {day}",
     {"اليوم {day}", "第{day}天", "Jour {day}", "Tag {day}", "दिन {day}", "Hari {day}", "Giorno {day}", "{day}日目",
      "{day}일차", "Dia {day}", "День {day}", "Día {day}"}},
    {"daily.claim", "Claim",
     {"استلم", "领取", "Récupérer", "Abholen", "लें", "Ambil", "Riscuoti", "受け取る", "받기", "Resgatar", "Забрать",
      "Recoger"}},
    {"daily.later", "Later",
     {"لاحقًا", "稍后", "Plus tard", "Später", "बाद में", "Nanti", "Più tardi", "あとで", "나중에", "Depois", "Позже",
      "Más tarde"}},
    {"daily.newCar", "New car",
     {"سيارة جديدة", "新车", "Nouvelle voiture", "Neues Auto", "नई कार", "Mobil baru", "Auto nuova", "新しい車", "새 차",
      "Carro novo", "Новая машина", "Coche nuevo"}},
    {"daily.boxes", "{boxes, plural, one {# mystery box} other {# mystery boxes}}",
     {"{boxes, plural, zero {لا صناديق} one {صندوق غامض} two {صندوقان غامضان} few {# صناديق غامضة} many {# صندوقًا غامضًا} other {# صندوق غامض}}",
      "{boxes, plural, other {#个神秘宝箱}}",
      "{boxes, plural, one {# coffre mystère} many {# de coffres mystère} other {# coffres mystère}}",
      "{boxes, plural, one {# Schatzkiste} other {# Schatzkisten}}",
      "{boxes, plural, one {# रहस्य बॉक्स} other {# रहस्य बॉक्स}}",
      "{boxes, plural, other {# kotak misteri}}",
      "{boxes, plural, one {# forziere misterioso} many {# di forzieri misteriosi} other {# forzieri misteriosi}}",
      "{boxes, plural, other {ミステリーボックス×#}}",
      "{boxes, plural, other {미스터리 상자 #개}}",
      "{boxes, plural, one {# baú misterioso} many {# de baús misteriosos} other {# baús misteriosos}}",
      "{boxes, plural, one {# сундук} few {# сундука} many {# сундуков} other {# сундука}}",
      "{boxes, plural, one {# cofre misterioso} many {# de cofres misteriosos} other {# cofres misteriosos}}"}},
});

}  // namespace

std::span<const TextEntry> RewardScreenTexts() { return kTexts; }

}  // namespace cabbie::texts
