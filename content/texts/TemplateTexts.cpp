// Texts built from parts. Slots are named in braces; a plural slot has one branch per plural
// form of its language ("#" is the number). Order: key, English, then Arabic, Chinese, French,
// German, Hindi, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish.
#include <array>

#include "content/texts/GameTexts.h"

namespace cabbie::texts {
namespace {

// Each sentence spells out its own plural branches instead of taking in "coins.count", because the
// noun changes with the sentence. For 1 coin Russian has "1 монета" alone but "Починить за 1
// монету" on the repair button; for 2 Arabic has "عملتان" alone but "عملتين" after "for". Chinese,
// Indonesian, Japanese and Korean nouns do not change with the number, so other is their one
// branch. Russian few covers 2 to 4 and also 22 to 24, many covers 5 to 20, and other is left for
// fractions. A missing brace in a nested slot breaks the whole text, so count them after an edit.
constexpr std::array kTexts = std::to_array<TextEntry>({
    // A number of coins on its own (a reward, a balance).
    {"coins.count", "{coins, plural, one {# coin} other {# coins}}",
     {"{coins, plural, zero {لا عملات} one {عملة واحدة} two {عملتان} few {# عملات} many {# عملة} other {# عملة}}",
      "{coins, plural, other {#枚金币}}",
      "{coins, plural, one {# pièce} many {# de pièces} other {# pièces}}",
      "{coins, plural, one {# Münze} other {# Münzen}}",
      "{coins, plural, one {# सिक्का} other {# सिक्के}}",
      "{coins, plural, other {# koin}}",
      "{coins, plural, one {# moneta} many {# di monete} other {# monete}}",
      "{coins, plural, other {#コイン}}",
      "{coins, plural, other {#코인}}",
      "{coins, plural, one {# moeda} many {# de moedas} other {# moedas}}",
      "{coins, plural, one {# монета} few {# монеты} many {# монет} other {# монеты}}",
      "{coins, plural, one {# moneda} many {# de monedas} other {# monedas}}"}},
    // The garage's buy button with the car's price.
    {"garage.buyFor", "Buy for {price}",
     {"اشترِ مقابل {price}", "{price}购买", "Acheter pour {price}", "Für {price} kaufen", "{price} में ख़रीदें",
      "Beli seharga {price}", "Compra per {price}", "{price}で購入", "{price}에 구매", "Comprar por {price}",
      "Купить за {price}", "Comprar por {price}"}},
    // The revive button with its price.
    {"revive.fixFor", "Fix for {coins, plural, one {# coin} other {# coins}}",
     {"أصلحها مقابل {coins, plural, zero {# عملة} one {عملة واحدة} two {عملتين} few {# عملات} many {# عملة} other {# عملة}}",
      "花{coins, plural, other {#枚金币}}修理",
      "Réparer pour {coins, plural, one {# pièce} many {# de pièces} other {# pièces}}",
      "Für {coins, plural, one {# Münze} other {# Münzen}} reparieren",
      "{coins, plural, one {# सिक्के} other {# सिक्कों}} में ठीक करें",
      "Perbaiki dengan {coins, plural, other {# koin}}",
      "Ripara per {coins, plural, one {# moneta} many {# di monete} other {# monete}}",
      "{coins, plural, other {#コイン}}で修理",
      "{coins, plural, other {#코인}}으로 수리",
      "Consertar por {coins, plural, one {# moeda} many {# de moedas} other {# moedas}}",
      "Починить за {coins, plural, one {# монету} few {# монеты} many {# монет} other {# монеты}}",
      "Arreglar por {coins, plural, one {# moneda} many {# de monedas} other {# monedas}}"}},
    // The weather page's unlock button and its not-enough message, with the price.
    {"weather.unlockFor", "Open for {price}",
     {"افتحه مقابل {price}", "花{price}解锁", "Débloquer pour {price}", "Für {price} freischalten", "{price} में खोलें",
      "Buka seharga {price}", "Sblocca per {price}", "{price}で開放", "{price}에 열기", "Liberar por {price}",
      "Открыть за {price}", "Desbloquear por {price}"}},
    {"weather.needCoins", "You need {coins, plural, one {# coin} other {# coins}} for rainy weather",
     {"تحتاج إلى {coins, plural, zero {# عملة} one {عملة واحدة} two {عملتين} few {# عملات} many {# عملة} other {# عملة}} للطقس الممطر",
      "需要{coins, plural, other {#枚金币}}才能解锁雨天",
      "Il te faut {coins, plural, one {# pièce} many {# de pièces} other {# pièces}} pour la pluie",
      "Für Regenwetter brauchst du {coins, plural, one {# Münze} other {# Münzen}}",
      "बारिश वाले मौसम के लिए {coins, plural, one {# सिक्का} other {# सिक्के}} चाहिए",
      "Kamu butuh {coins, plural, other {# koin}} untuk cuaca hujan",
      "Ti servono {coins, plural, one {# moneta} many {# di monete} other {# monete}} per la pioggia",
      "雨の天気には{coins, plural, other {#コイン}}が必要",
      "비 오는 날씨에는 {coins, plural, other {#코인}}이 필요해요",
      "Você precisa de {coins, plural, one {# moeda} many {# de moedas} other {# moedas}} para o tempo chuvoso",
      "Для дождя нужно {coins, plural, one {# монета} few {# монеты} many {# монет} other {# монеты}}",
      "Necesitas {coins, plural, one {# moneda} many {# de monedas} other {# monedas}} para el tiempo lluvioso"}},
    // The second-car offer after a level: the car's name and its price.
    {"secondCar.offer", "Get the {car} for {coins, plural, one {# coin} other {# coins}}?",
     {"هل تأخذ {car} مقابل {coins, plural, zero {# عملة} one {عملة واحدة} two {عملتين} few {# عملات} many {# عملة} other {# عملة}}؟",
      "花{coins, plural, other {#枚金币}}买下{car}？",
      "Prendre {car} pour {coins, plural, one {# pièce} many {# de pièces} other {# pièces}} ?",
      "{car} für {coins, plural, one {# Münze} other {# Münzen}} holen?",
      "{car} {coins, plural, one {# सिक्के} other {# सिक्कों}} में लें?",
      "Ambil {car} seharga {coins, plural, other {# koin}}?",
      "Prendi {car} per {coins, plural, one {# moneta} many {# di monete} other {# monete}}?",
      "{car}を{coins, plural, other {#コイン}}で買う？",
      "{coins, plural, other {#코인}}으로 {car} 살까요?",
      "Levar {car} por {coins, plural, one {# moeda} many {# de moedas} other {# moedas}}?",
      "Взять {car} за {coins, plural, one {# монету} few {# монеты} many {# монет} other {# монеты}}?",
      "¿Te llevas {car} por {coins, plural, one {# moneda} many {# de monedas} other {# monedas}}?"}},
    // The rank-up reward button.
    {"rankUp.collectCoins", "Collect {coins, plural, one {# coin} other {# coins}}",
     {"اجمع {coins, plural, zero {# عملة} one {عملة واحدة} two {عملتين} few {# عملات} many {# عملة} other {# عملة}}",
      "领取{coins, plural, other {#枚金币}}",
      "Récupérer {coins, plural, one {# pièce} many {# de pièces} other {# pièces}}",
      "{coins, plural, one {# Münze} other {# Münzen}} abholen",
      "{coins, plural, one {# सिक्का} other {# सिक्के}} लें",
      "Ambil {coins, plural, other {# koin}}",
      "Ritira {coins, plural, one {# moneta} many {# di monete} other {# monete}}",
      "{coins, plural, other {#コイン}}を受け取る",
      "{coins, plural, other {#코인}} 받기",
      "Pegar {coins, plural, one {# moeda} many {# de moedas} other {# moedas}}",
      "Забрать {coins, plural, one {# монету} few {# монеты} many {# монет} other {# монеты}}",
      "Recoger {coins, plural, one {# moneda} many {# de monedas} other {# monedas}}"}},
    // How many mystery boxes the level found.
    {"boxes.count", "{boxes, plural, one {# mystery box} other {# mystery boxes}}",
     {"{boxes, plural, zero {لا صناديق} one {صندوق واحد} two {صندوقان} few {# صناديق} many {# صندوقًا} other {# صندوق}}",
      "{boxes, plural, other {#个神秘宝箱}}",
      "{boxes, plural, one {# coffre mystère} many {# de coffres mystère} other {# coffres mystère}}",
      "{boxes, plural, one {# Überraschungskiste} other {# Überraschungskisten}}",
      "{boxes, plural, one {# रहस्य बॉक्स} other {# रहस्य बॉक्स}}",
      "{boxes, plural, other {# kotak misteri}}",
      "{boxes, plural, one {# cassa misteriosa} many {# di casse misteriose} other {# casse misteriose}}",
      "{boxes, plural, other {ミステリーボックス#個}}",
      "{boxes, plural, other {미스터리 상자 #개}}",
      "{boxes, plural, one {# caixa misteriosa} many {# de caixas misteriosas} other {# caixas misteriosas}}",
      "{boxes, plural, one {# сундук} few {# сундука} many {# сундуков} other {# сундука}}",
      "{boxes, plural, one {# caja misteriosa} many {# de cajas misteriosas} other {# cajas misteriosas}}"}},
    // Levels finished, on the progress card.
    {"main.levelsDone", "{done, plural, one {# level done} other {# levels done}}",
     {"{done, plural, zero {لم تُنجز أي مرحلة} one {أنجزت مرحلة واحدة} two {أنجزت مرحلتين} few {أنجزت # مراحل} many {أنجزت # مرحلة} other {أنجزت # مرحلة}}",
      "{done, plural, other {已完成#关}}",
      "{done, plural, one {# niveau terminé} many {# de niveaux terminés} other {# niveaux terminés}}",
      "{done, plural, one {# Level geschafft} other {# Level geschafft}}",
      "{done, plural, one {# लेवल पूरा} other {# लेवल पूरे}}",
      "{done, plural, other {# level selesai}}",
      "{done, plural, one {# livello completato} many {# di livelli completati} other {# livelli completati}}",
      "{done, plural, other {#レベルクリア}}",
      "{done, plural, other {#레벨 완료}}",
      "{done, plural, one {# fase concluída} many {# de fases concluídas} other {# fases concluídas}}",
      "{done, plural, one {# уровень пройден} few {# уровня пройдено} many {# уровней пройдено} other {# уровня пройдено}}",
      "{done, plural, one {# nivel completado} many {# de niveles completados} other {# niveles completados}}"}},
    // A level's number on its button and in titles.
    {"levels.number", "Level {level}",
     {"المرحلة {level}", "第{level}关", "Niveau {level}", "Level {level}", "लेवल {level}", "Level {level}",
      "Livello {level}", "レベル{level}", "레벨 {level}", "Fase {level}", "Уровень {level}", "Nivel {level}"}},
    // The loading counter.
    {"loading.percentValue", "{percent}%",
     {"{percent}%", "{percent}%", "{percent}\u00A0%", "{percent}\u00A0%", "{percent}%", "{percent}%", "{percent}%",
      "{percent}%", "{percent}%", "{percent}%", "{percent}\u00A0%", "{percent}\u00A0%"}},
    // The time a timed ride has left.
    {"hud.timeLeft", "{time} left",
     {"الوقت المتبقي {time}", "剩余{time}", "Encore {time}", "Noch {time}", "{time} बाक़ी", "Sisa {time}",
      "Mancano {time}", "残り{time}", "{time} 남음", "Faltam {time}", "Осталось {time}", "Quedan {time}"}},
});

}  // namespace

std::span<const TextEntry> TemplateTexts() { return kTexts; }

}  // namespace cabbie::texts
