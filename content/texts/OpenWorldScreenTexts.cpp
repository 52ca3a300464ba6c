// The open world's texts: its HUD, pause menu, teleport panel, loading screen, tutorials and
// touch buttons. Each entry: key, English, then Arabic, Chinese, French, German, Hindi,
// Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish.
#include <array>

#include "content/texts/GameTexts.h"

namespace cabbie::texts {
namespace {

constexpr std::array kTexts = std::to_array<TextEntry>({
    // The developers' status line of the crowd: pedestrians alive and the most at a time.
    {"openworld.status.humans", "Max Humans: {current}/{max}",
     {"أقصى عدد للبشر: {current}/{max}", "人数上限：{current}/{max}", "Humains max\u202F: {current}/{max}",
      "Max. Menschen: {current}/{max}", "अधिकतम इंसान: {current}/{max}", "Manusia maks: {current}/{max}",
      "Umani max: {current}/{max}", "人数上限：{current}/{max}", "최대 인원: {current}/{max}",
      "Máx. de humanos: {current}/{max}", "Макс. людей: {current}/{max}", "Máx. humanos: {current}/{max}"}},
    // The HUD
    {"openworld.hud.pause", "Pause",
     {"إيقاف", "暂停", "Pause", "Pause", "रोकें", "Jeda", "Pausa", "一時停止", "일시정지", "Pausar", "Пауза", "Pausa"}},
    {"openworld.hud.teleport", "Teleport",
     {"انتقال", "传送", "Téléporter", "Teleport", "टेलीपोर्ट", "Teleport", "Teletrasporto", "テレポート", "순간이동",
      "Teleportar", "Телепорт", "Teletransporte"}},
    {"openworld.hud.heal", "Heal",
     {"علاج", "治疗", "Soigner", "Heilen", "इलाज", "Pulihkan", "Cura", "回復", "회복", "Curar", "Лечение", "Curar"}},
    {"openworld.hud.health", "Health",
     {"الصحة", "生命值", "Santé", "Gesundheit", "सेहत", "Nyawa", "Salute", "体力", "체력", "Vida", "Здоровье", "Salud"}},
    // The pause menu
    {"openworld.pause.title", "Paused",
     {"متوقف مؤقتًا", "已暂停", "En pause", "Pausiert", "रुका हुआ", "Dijeda", "In pausa", "一時停止中", "일시정지됨",
      "Pausado", "Пауза", "En pausa"}},
    {"openworld.pause.resume", "Resume",
     {"متابعة", "继续", "Reprendre", "Weiter", "जारी रखें", "Lanjut", "Riprendi", "再開", "계속하기", "Continuar",
      "Продолжить", "Continuar"}},
    {"openworld.pause.restart", "Restart",
     {"إعادة البدء", "重新开始", "Recommencer", "Neustart", "फिर से शुरू", "Ulangi", "Ricomincia", "やり直す",
      "다시 시작", "Reiniciar", "Заново", "Reiniciar"}},
    {"openworld.pause.menu", "Menu",
     {"القائمة", "菜单", "Menu", "Menü", "मेन्यू", "Menu", "Menu", "メニュー", "메뉴", "Menu", "Меню", "Menú"}},
    // The teleport panel
    {"openworld.teleport.title", "Where to?",
     {"إلى أين؟", "去哪儿？", "Où aller\u202F?", "Wohin?", "कहाँ चलें?", "Mau ke mana?", "Dove vai?", "どこへ行く？",
      "어디로 갈까요?", "Para onde?", "Куда?", "¿Adónde?"}},
    {"openworld.teleport.0", "Old Town",
     {"البلدة القديمة", "老城区", "Vieille ville", "Altstadt", "पुराना शहर", "Kota Tua", "Città vecchia", "旧市街",
      "구시가지", "Cidade Velha", "Старый город", "Casco antiguo"}},
    {"openworld.teleport.1", "Downtown",
     {"وسط المدينة", "市中心", "Centre-ville", "Innenstadt", "डाउनटाउन", "Pusat kota", "Centro", "ダウンタウン", "도심",
      "Centro", "Центр", "Centro"}},
    {"openworld.teleport.2", "Harbour",
     {"الميناء", "港口", "Port", "Hafen", "बंदरगाह", "Pelabuhan", "Porto", "港", "항구", "Porto", "Гавань", "Puerto"}},
    {"openworld.teleport.cancel", "Cancel",
     {"إلغاء", "取消", "Annuler", "Abbrechen", "रद्द करें", "Batal", "Annulla", "キャンセル", "취소", "Cancelar", "Отмена",
      "Cancelar"}},
    {"openworld.teleport.restart", "Back to the start",
     {"العودة إلى البداية", "回到起点", "Retour au départ", "Zurück zum Start", "शुरुआत पर लौटें", "Kembali ke awal",
      "Torna all'inizio", "スタートに戻る", "처음으로", "Voltar ao início", "К началу", "Volver al inicio"}},
    // The loading screen
    {"openworld.loading", "Loading...",
     {"جارٍ التحميل...", "加载中...", "Chargement...", "Lädt...", "लोड हो रहा है...", "Memuat...", "Caricamento...",
      "読み込み中...", "불러오는 중...", "Carregando...", "Загрузка...", "Cargando..."}},
    // The first-time tutorials. The Arabic key hints start with an Arabic word, so the line
    // with key names in it still reads right to left.
    {"openworld.tutorial.joystick", "Drag the stick to walk. Push it all the way to run.",
     {"اسحب العصا للمشي، وادفعها إلى آخرها للركض.", "拖动摇杆行走，推到底就能奔跑。",
      "Fais glisser le stick pour marcher. Pousse-le à fond pour courir.",
      "Zieh den Stick, um zu gehen. Drück ihn ganz durch, um zu rennen.",
      "चलने के लिए स्टिक खींचें। दौड़ने के लिए उसे पूरा धकेलें।", "Geser tuas untuk berjalan. Dorong penuh untuk berlari.",
      "Trascina la levetta per camminare. Spingila fino in fondo per correre.",
      "スティックをドラッグして歩こう。いっぱいまで倒すと走れるよ。", "스틱을 끌어서 걸으세요. 끝까지 밀면 달려요.",
      "Arraste o direcional para andar. Empurre até o fim para correr.",
      "Тяни стик, чтобы идти. Дотяни до края, чтобы бежать.",
      "Arrastra el stick para caminar. Empújalo a tope para correr."}},
    {"openworld.tutorial.keys",
     "WASD or arrows to walk, Space to jump, Shift to walk slowly, right mouse button to look around.",
     {"للمشي: WASD أو الأسهم، للقفز: المسافة، للمشي ببطء: Shift، وللتلفّت حولك: زر الفأرة الأيمن.",
      "WASD 或方向键行走，空格键跳跃，Shift 慢走，鼠标右键环顾四周。",
      "WASD ou flèches pour marcher, Espace pour sauter, Maj pour ralentir, clic droit pour regarder autour.",
      "WASD oder Pfeile zum Gehen, Leertaste zum Springen, Umschalt für langsam, rechte Maustaste zum Umsehen.",
      "चलने को WASD या तीर, कूदने को Space, धीरे चलने को Shift, चारों ओर देखने को माउस का दायाँ बटन।",
      "WASD atau panah untuk jalan, Spasi untuk lompat, Shift untuk jalan pelan, klik kanan untuk melihat sekeliling.",
      "WASD o frecce per camminare, Spazio per saltare, Maiusc per rallentare, tasto destro per guardarti intorno.",
      "WASDか矢印キーで歩く、スペースでジャンプ、Shiftでゆっくり歩く、右クリックで見回す。",
      "WASD나 방향키로 걷기, 스페이스로 점프, Shift로 천천히 걷기, 마우스 오른쪽 버튼으로 둘러보기.",
      "WASD ou setas para andar, Espaço para pular, Shift para ir devagar, botão direito para olhar em volta.",
      "WASD или стрелки — идти, пробел — прыжок, Shift — шагом, правая кнопка мыши — осмотреться.",
      "WASD o flechas para caminar, Espacio para saltar, Mayús para ir despacio, clic derecho para mirar alrededor."}},
    {"openworld.tutorial.ok", "Got it",
     {"فهمت", "知道了", "Compris", "Verstanden", "समझ गया", "Mengerti", "Capito", "わかった", "알겠어요", "Entendi",
      "Понятно", "Entendido"}},
    {"openworld.tutorial.punch", "Tap to punch!",
     {"انقر لتلكم!", "点击出拳！", "Touche pour frapper\u202F!", "Tippen zum Zuschlagen!", "मुक्का मारने को टैप करें!",
      "Ketuk untuk meninju!", "Tocca per dare un pugno!", "タップでパンチ！", "탭해서 펀치!", "Toque para socar!",
      "Нажми, чтобы ударить!", "¡Toca para golpear!"}},
    // The touch buttons
    {"openworld.touch.jump", "Jump",
     {"اقفز", "跳跃", "Sauter", "Springen", "कूदें", "Lompat", "Salta", "ジャンプ", "점프", "Pular", "Прыжок", "Saltar"}},
    {"openworld.touch.punch", "Punch",
     {"لكمة", "出拳", "Frapper", "Schlagen", "मुक्का", "Tinju", "Pugno", "パンチ", "펀치", "Socar", "Удар", "Golpe"}},
    {"openworld.touch.getIn", "Get in",
     {"اركب", "上车", "Monter", "Einsteigen", "बैठें", "Naik", "Sali", "乗る", "타기", "Entrar", "Сесть", "Subir"}},
    {"openworld.touch.getOut", "Get out",
     {"انزل", "下车", "Descendre", "Aussteigen", "उतरें", "Turun", "Scendi", "降りる", "내리기", "Sair", "Выйти", "Bajar"}},
    {"openworld.touch.camera", "View",
     {"المنظر", "视角", "Vue", "Ansicht", "दृश्य", "Kamera", "Visuale", "視点", "시점", "Visão", "Вид", "Vista"}},
});

}  // namespace

// The span is a view of the constant array above, which lives as long as the program, so pointers
// to its entries stay valid and nothing is copied. The array sits in an unnamed namespace, which
// lets the other tables use the name kTexts too without a clash at link time. The teleport places
// are keyed by number, 0 to 2, so changing the order of those texts changes which place each
// number names.
std::span<const TextEntry> OpenWorldScreenTexts() { return kTexts; }

}  // namespace cabbie::texts
