// The reward screens of the main menu: the daily reward. Each entry: key, English, then
// Arabic, Chinese, French, German, Hindi, Indonesian, Italian, Japanese, Korean, Portuguese,
// Russian, Spanish.
#include <array>

#include "content/texts/GameTexts.h"

namespace cabbie::texts {
namespace {

// "daily.boxes" picks a branch by the plural rules of the language, not by "is it 1". With boxes =
// 3 English takes other, "3 mystery boxes", and Russian takes few, "3 сундука"; 5 is many, "5
// сундуков", and 21 is one again, "21 сундук", so the Russian one branch must keep its "#". The
// Arabic zero, one and two branches have no "#" because the words themselves carry the number. In
// French, Italian, Portuguese and Spanish, many is for numbers such as a round million, which need
// "de" or "di" before the noun. Each branch set needs other as its last resort.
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
    // The free-coins dialogue and its menu button.
    {"main.freeCoins", "Free coins",
     {"عملات مجانية", "免费金币", "Pièces gratuites", "Gratis-Münzen", "मुफ़्त सिक्के", "Koin gratis", "Monete gratis",
      "無料コイン", "무료 코인", "Moedas grátis", "Бесплатные монеты", "Monedas gratis"}},
    {"free.collect", "Collect",
     {"اجمع", "领取", "Récolter", "Einsammeln", "इकट्ठा करें", "Kumpulkan", "Raccogli", "集める", "모으기", "Coletar",
      "Собрать", "Recoger"}},
    {"free.next", "Next in {hours}:{minutes}:{seconds}",
     {"التالي بعد {hours}:{minutes}:{seconds}", "下次：{hours}:{minutes}:{seconds}",
      "Encore dans {hours}:{minutes}:{seconds}", "Wieder in {hours}:{minutes}:{seconds}",
      "अगली बार {hours}:{minutes}:{seconds} में", "Lagi dalam {hours}:{minutes}:{seconds}",
      "Ancora tra {hours}:{minutes}:{seconds}", "次まで {hours}:{minutes}:{seconds}",
      "다음까지 {hours}:{minutes}:{seconds}", "Mais em {hours}:{minutes}:{seconds}",
      "Ещё через {hours}:{minutes}:{seconds}", "Más en {hours}:{minutes}:{seconds}"}},
    {"free.video", "Watch a video",
     {"شاهد فيديو", "观看视频", "Voir une vidéo", "Video ansehen", "वीडियो देखें", "Tonton video", "Guarda un video",
      "動画を見る", "영상 보기", "Ver um vídeo", "Смотреть видео", "Ver un vídeo"}},
    {"free.collected", "Collected",
     {"تم الجمع", "已领取", "Récupéré", "Abgeholt", "मिल गया", "Sudah diambil", "Riscosso", "受け取り済み", "받음",
      "Resgatado", "Получено", "Recogido"}},
    {"free.afterFirst", "After video 1",
     {"بعد الفيديو 1", "看完视频1后", "Après la vidéo 1", "Nach Video 1", "वीडियो 1 के बाद", "Setelah video 1",
      "Dopo il video 1", "動画1のあと", "영상 1 다음", "Após o vídeo 1", "После видео 1", "Tras el vídeo 1"}},
    {"free.granted", "Coins added to your balance!",
     {"أُضيفت العملات إلى رصيدك!", "金币已到账！", "Pièces ajoutées à ton solde !", "Münzen gutgeschrieben!",
      "सिक्के आपके खाते में जुड़ गए!", "Koin sudah masuk!", "Monete aggiunte al saldo!", "コインを受け取りました！",
      "코인이 들어왔어요!", "Moedas adicionadas ao saldo!", "Монеты зачислены!", "¡Monedas añadidas a tu saldo!"}},
});

}  // namespace

// The keys share one space with all the other tables, so a new key here must not be in use
// elsewhere. "daily.boxes" and "boxes.count" in the template table have the same English but are
// separate entries with their own translations, so a change to one does not reach the other. The
// countdown "free.next" holds the colons but no padding: hours "02", minutes "05" and seconds "09"
// give "Next in 02:05:09". It is one whole sentence because Hindi has a word after the time as
// well as before it.
std::span<const TextEntry> RewardScreenTexts() { return kTexts; }

}  // namespace cabbie::texts
