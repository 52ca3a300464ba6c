// The start-up's texts (the splash, the consent pop-up) and the settings page's sound,
// vibration, graphics and language rows. Each entry: key, English, then Arabic, Chinese,
// French, German, Hindi, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish.
#include <array>

#include "content/texts/GameTexts.h"

namespace cabbie::texts {
namespace {

// Some of these texts depend on each other. The accept and decline buttons answer the question in
// the consent pop-up, so a new question may need new answers in all the languages. The quality
// words agree with the word for graphics: French "Élevés" with "Graphismes", Russian "Высокая"
// with "Графика", so they cannot be reused for a setting of another gender or number. On and off
// are "Oui" and "Non" in French, and yes and no in Italian, Portuguese and Spanish too, so they
// suit a switch's state but not a command to turn something on.
constexpr std::array kTexts = std::to_array<TextEntry>({
    // Splash
    {"splash.loading", "Loading {percent}%",
     {"جارٍ التحميل {percent}%", "正在加载 {percent}%", "Chargement {percent} %", "Wird geladen {percent} %",
      "लोड हो रहा है {percent}%", "Memuat {percent}%", "Caricamento {percent}%", "読み込み中 {percent}%",
      "로딩 중 {percent}%", "Carregando {percent}%", "Загрузка {percent} %", "Cargando {percent} %"}},
    // Consent pop-up
    {"consent.title", "Adverts made for you?",
     {"إعلانات تناسبك؟", "为你定制广告？", "Des pubs faites pour toi ?", "Werbung nach deinem Geschmack?",
      "आपके लिए चुने गए विज्ञापन?", "Iklan yang cocok untukmu?", "Pubblicità su misura per te?",
      "あなた向けの広告にする？", "맞춤 광고를 볼까요?", "Anúncios feitos para você?", "Реклама под ваши интересы?",
      "¿Anuncios hechos para ti?"}},
    {"consent.body", "Adverts keep Cabbie free. May we use your data to pick adverts you will like?",
     {"الإعلانات تبقي Cabbie مجانية. هل نستخدم بياناتك لنختار إعلانات تعجبك؟",
      "广告让 Cabbie 保持免费。可以用你的数据挑选你喜欢的广告吗？",
      "Les pubs gardent Cabbie gratuit. Pouvons-nous utiliser tes données pour choisir des pubs qui te plaisent ?",
      "Werbung hält Cabbie kostenlos. Dürfen wir deine Daten nutzen, um Werbung auszuwählen, die dir gefällt?",
      "विज्ञापनों से Cabbie मुफ़्त रहता है। क्या हम आपकी पसंद के विज्ञापन चुनने के लिए आपका डेटा इस्तेमाल करें?",
      "Iklan membuat Cabbie tetap gratis. Bolehkah kami memakai datamu untuk memilih iklan yang kamu suka?",
      "La pubblicità tiene Cabbie gratis. Possiamo usare i tuoi dati per scegliere annunci che ti piacciono?",
      "広告のおかげで Cabbie は無料です。好みに合う広告を選ぶためにデータを使ってもいいですか？",
      "광고 덕분에 Cabbie는 무료입니다. 마음에 들 광고를 고르도록 데이터를 사용해도 될까요?",
      "Os anúncios mantêm o Cabbie grátis. Podemos usar seus dados para escolher anúncios de que você goste?",
      "Реклама делает Cabbie бесплатной. Можно использовать ваши данные, чтобы подбирать интересную рекламу?",
      "Los anuncios mantienen Cabbie gratis. ¿Podemos usar tus datos para elegir anuncios que te gusten?"}},
    {"consent.accept", "Yes, please",
     {"نعم، من فضلك", "好的", "Oui, volontiers", "Ja, gern", "हाँ, ज़रूर", "Ya, boleh", "Sì, grazie", "はい", "좋아요",
      "Sim, pode", "Да, можно", "Sí, claro"}},
    {"consent.decline", "No, thanks",
     {"لا، شكرًا", "不用了", "Non merci", "Nein, danke", "नहीं, धन्यवाद", "Tidak, terima kasih", "No, grazie",
      "いいえ", "괜찮아요", "Não, obrigado", "Нет, спасибо", "No, gracias"}},
    {"consent.privacy", "Privacy policy",
     {"سياسة الخصوصية", "隐私政策", "Confidentialité", "Datenschutz", "गोपनीयता नीति", "Kebijakan privasi",
      "Privacy", "プライバシー", "개인정보 처리방침", "Privacidade", "Конфиденциальность", "Privacidad"}},
    // Settings page: sound, vibration, graphics, language
    {"settings.sound", "Sound",
     {"الصوت", "声音", "Son", "Ton", "ध्वनि", "Suara", "Audio", "サウンド", "소리", "Som", "Звук", "Sonido"}},
    {"settings.vibration", "Vibration",
     {"الاهتزاز", "振动", "Vibration", "Vibration", "कंपन", "Getar", "Vibrazione", "振動", "진동", "Vibração",
      "Вибрация", "Vibración"}},
    {"settings.on", "On",
     {"تشغيل", "开", "Oui", "An", "चालू", "Aktif", "Sì", "オン", "켜기", "Sim", "Вкл.", "Sí"}},
    {"settings.off", "Off",
     {"إيقاف", "关", "Non", "Aus", "बंद", "Mati", "No", "オフ", "끄기", "Não", "Выкл.", "No"}},
    {"settings.graphics", "Graphics",
     {"الرسومات", "画质", "Graphismes", "Grafik", "ग्राफ़िक्स", "Grafis", "Grafica", "画質", "그래픽", "Gráficos",
      "Графика", "Gráficos"}},
    {"settings.graphicsHigh", "High",
     {"عالية", "高", "Élevés", "Hoch", "उच्च", "Tinggi", "Alta", "高", "높음", "Altos", "Высокая", "Altos"}},
    {"settings.graphicsMedium", "Medium",
     {"متوسطة", "中", "Moyens", "Mittel", "मध्यम", "Sedang", "Media", "中", "보통", "Médios", "Средняя", "Medios"}},
    {"settings.graphicsLow", "Low",
     {"منخفضة", "低", "Bas", "Niedrig", "कम", "Rendah", "Bassa", "低", "낮음", "Baixos", "Низкая", "Bajos"}},
});

}  // namespace

// "splash.loading" carries the percent sign itself, so the caller passes the bare number: percent
// 40 gives "Loading 40%". French, German, Russian and Spanish put a space before the sign, which
// is why it belongs to the text and not to the argument. The game's name in "consent.body" is
// plain text, kept in Latin letters in each translation, so a new name means editing all 13.
std::span<const TextEntry> StartupScreenTexts() { return kTexts; }

}  // namespace cabbie::texts
