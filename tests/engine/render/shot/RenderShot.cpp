// render_shot OUT.png [--es] [--sky N] [--frames N] [--city N] [--gallery] [--figures S] [--quality 0-2]
//             [--scale F] [--camera x,y,z,tx,ty,tz] [--set K=V,...] [--then K=V,...]...
//             [--no-caster-cull] [--fly dx,dy,dz] [--sun-turn DEG] [--car x,z,dx] [--merge N]
//             [--ui-page shaded|backdrop|sparse] [--keep-ui 0|1]
// Opens a 1280x720 window, builds the taxi showcase (or a city block of N objects, or the
// gallery of every model, or the people's clips at S seconds) with a minimap in the corner, renders a few frames and saves the
// last one. --set changes quality settings before the first frame (keys: msaa, scale,
// shadows 0-2, shadowres, shadowdist, draw, post, bloom, water, shadowcache, widget); each --then changes them in the
// same window after that and saves the very next frame as OUT-1.png, OUT-2.png... Between frames the camera
// can fly (m per frame), the sun turn (degrees of heading per frame) and a box car, not part of the still
// scene, drive along x (m per frame); the figures printed at the end count the kept shadow map's redraws.
// --merge N bakes the city block's still meshes drawn by at most N renderers per 200 m square and material.
// --ui-page draws a menu-like page before the minimap (over a full-screen backdrop or over the 3D), whose
// bar --set or --then widget=W makes W px wide (over a backdrop, a shade over the 3D, or sparse over the
// 3D); --keep-ui 0 has the renderer draw the UI whole every frame.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "content/art/ArtScenes.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/StillMeshMerge.h"

using namespace cabbie;

namespace {

// The minimap: a top-down camera into a texture, shown top-right inside a magenta frame.
// A round coverage mask, as a glyph atlas would hold.
std::shared_ptr<const Bitmap> Disc() {
    auto b = std::make_shared<Bitmap>(32, 32, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
            *b->At(x, y) = dx * dx + dy * dy < 14.0f * 14.0f ? 255 : 0;
        }
    return b;
}

// An opaque picture for a page's backdrop: dusk blue at the top to orange at the bottom.
std::shared_ptr<const Bitmap> Backdrop() {
    auto b = std::make_shared<Bitmap>(64, 36, 4);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = b->At(x, y);
            p[0] = static_cast<std::uint8_t>(40 + y * 5);
            p[1] = static_cast<std::uint8_t>(50 + x);
            p[2] = static_cast<std::uint8_t>(200 - y * 4);
            p[3] = 255;
        }
    return b;
}

// What a menu page draws before the minimap (--ui-page): a full-screen backdrop or a
// translucent shade over the 3D (none: sparse), translucent panels, a coverage mask, and a bar
// `widget` px wide between them, as a count-up or a progress bar would change.
struct Page {
    bool shown = false;
    bool shade = false;
    std::shared_ptr<const Bitmap> backdrop;
    float widget = 200.0f;
};

void AddMinimap(GlRenderer& renderer, const std::shared_ptr<RenderTexture>& texture,
                const std::shared_ptr<const Bitmap>& disc, const Page& page) {
    UiDrawList ui;
    auto quad = [&](Vector4 rect, Vector4 color, std::shared_ptr<const Bitmap> image,
                    Vector4 clip = Vector4(0, 0, -1, -1)) {
        const auto base = static_cast<std::uint32_t>(ui.vertices.size());
        const float x = rect.x, y = rect.y, w = rect.z, h = rect.w;
        ui.vertices.push_back({{x, y}, {0, 0}, color});
        ui.vertices.push_back({{x + w, y}, {1, 0}, color});
        ui.vertices.push_back({{x + w, y + h}, {1, 1}, color});
        ui.vertices.push_back({{x, y + h}, {0, 1}, color});
        const auto first = static_cast<std::uint32_t>(ui.indices.size());
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(base + i);
        ui.commands.push_back({std::move(image), clip, first, 6});
    };
    if (page.shown) {
        if (page.backdrop) quad({0, 0, 1280, 720}, Vector4(1.0f), page.backdrop);
        if (page.shade) {
            quad({0, 0, 1280, 720}, Vector4(0.0f, 0.0f, 0.05f, 0.35f), nullptr);
            quad({60, 60, 1160, 600}, Vector4(0.3f, 0.3f, 0.35f, 0.3f), nullptr);
        }
        quad({100, 100, 500, 300}, Vector4(0.1f, 0.1f, 0.15f, 0.6f), nullptr);
        quad({300, 200, 500, 300}, Vector4(0.9f, 0.3f, 0.6f, 0.45f), nullptr);
        quad({150, 150, 64, 64}, Vector4(1.0f, 0.9f, 0.3f, 1.0f), disc);
        quad({150, 330, page.widget, 30}, ColorFromHex(0xF5C518), nullptr);
        quad({120, 320, 560, 50}, Vector4(1.0f, 1.0f, 1.0f, 0.25f), nullptr, Vector4(140, 300, 400, 120));
        quad({640, 420, 300, 120}, Vector4(0.2f, 0.8f, 0.9f, 1.0f), nullptr);
    }
    const Vector4 magenta = ColorFromHex(0xD81B9A);
    quad({1010, 30, 240, 240}, magenta, nullptr);
    quad({1016, 36, 228, 228}, Vector4(1.0f), texture->uiImage());
    // A translucent panel along the bottom, as the HUD would draw.
    quad({40, 640, 400, 50}, Vector4(0.02f, 0.02f, 0.03f, 0.55f), nullptr);
    // A white disc from a one-channel mask, and a yellow bar clipped to a 60 px window.
    quad({60, 645, 40, 40}, Vector4(1.0f), disc);
    quad({150, 645, 250, 40}, ColorFromHex(0xF5C518), nullptr, Vector4(200, 650, 60, 30));
    renderer.SubmitUi(ui);
}

// Applies "key=value,key=value" to the quality settings (and "widget" to the page's bar);
// false on an unknown key.
bool ApplySettings(QualitySettings& q, Page& page, const std::string& list) {
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, end - at);
        at = end + 1;
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) return false;
        const std::string key = item.substr(0, eq);
        const float value = static_cast<float>(std::atof(item.c_str() + eq + 1));
        if (key == "msaa") q.msaaSamples = static_cast<int>(value);
        else if (key == "scale") q.renderScale = value;
        else if (key == "shadows") q.shadows = static_cast<ShadowQuality>(std::clamp(static_cast<int>(value), 0, 2));
        else if (key == "shadowres") q.shadowResolution = static_cast<int>(value);
        else if (key == "shadowdist") q.shadowDistance = value;
        else if (key == "draw") q.drawDistance = value;
        else if (key == "post") q.postProcessing = value != 0.0f;
        else if (key == "bloom") q.bloom = value != 0.0f;
        else if (key == "water") q.water = value != 0.0f;
        else if (key == "shadowcache") q.shadowCache = value != 0.0f;
        else if (key == "widget") page.widget = value;
        else return false;
    }
    return true;
}

std::string NumberedPath(const std::string& path, std::size_t n) {
    const std::size_t dot = path.rfind('.');
    const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
    return stem + "-" + std::to_string(n) + (dot == std::string::npos ? "" : path.substr(dot));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_shot OUT.png [--es] [--sky N] [--frames N] [--city N] "
                             "[--gallery] [--quality 0-2] [--scale F] [--camera x,y,z,tx,ty,tz]\n");
        return 2;
    }
    WindowSettings ws;
    ws.vsync = false;
    int sky = 0, frames = 3, city = 0, quality = QualitySettings::kHigh;
    bool gallery = false, casterCulling = true, keepUi = true;
    Page page;
    float figures = -1.0f;  // s into the people's clips, when shown
    float scale = 1.0f;
    std::string initial;
    std::vector<std::string> steps;
    std::optional<std::array<float, 6>> eye;  // camera position and target
    Vector3 fly(0.0f);                          // m the camera moves each frame
    float sunTurn = 0.0f;                       // degrees the sun turns each frame
    std::optional<Vector3> car;                 // x, z and m driven each frame
    int merge = 0;                              // most renderers of a mesh merged; 0: none
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--es")) ws.openGlEs = true;
        else if (!std::strcmp(argv[i], "--gallery")) gallery = true;
        else if (!std::strcmp(argv[i], "--figures") && i + 1 < argc) figures = static_cast<float>(std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--no-caster-cull")) casterCulling = false;
        else if (!std::strcmp(argv[i], "--keep-ui") && i + 1 < argc) keepUi = std::atoi(argv[++i]) != 0;
        else if (!std::strcmp(argv[i], "--ui-page") && i + 1 < argc) {
            page.shown = true;
            const std::string look = argv[++i];
            if (look == "backdrop") page.backdrop = Backdrop();
            page.shade = look == "shaded";
        }
        else if (!std::strcmp(argv[i], "--set") && i + 1 < argc) initial = argv[++i];
        else if (!std::strcmp(argv[i], "--then") && i + 1 < argc) steps.emplace_back(argv[++i]);
        else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) scale = static_cast<float>(std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--sky") && i + 1 < argc) sky = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--city") && i + 1 < argc) city = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--quality") && i + 1 < argc) quality = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--merge") && i + 1 < argc) merge = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--sun-turn") && i + 1 < argc) sunTurn = static_cast<float>(std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--fly") && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%f,%f,%f", &fly.x, &fly.y, &fly.z) != 3) return 2;
        } else if (!std::strcmp(argv[i], "--car") && i + 1 < argc) {
            Vector3 v;
            if (std::sscanf(argv[++i], "%f,%f,%f", &v.x, &v.y, &v.z) != 3) return 2;
            car = v;
        } else if (!std::strcmp(argv[i], "--camera") && i + 1 < argc) {
            std::array<float, 6> v{};
            if (std::sscanf(argv[++i], "%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6)
                eye = v;
        }
    }
    try {
        Engine engine;
        Window& window = engine.AddModule<Window>(ws);
        GlRenderer& renderer = engine.AddModule<GlRenderer>(window);
        const art::ArtKit kit;
        Camera* camera = nullptr;
        if (city > 0)
            camera = art::BuildCityBlock(kit, city).camera;
        else if (gallery)
            camera = art::BuildArtGallery(kit).camera;
        else if (figures >= 0.0f)
            camera = art::BuildFigureLineup(kit, figures).camera;
        else
            camera = art::BuildTaxiShowcase(kit, static_cast<art::SkyKind>(sky % art::kSkyKindCount)).camera;
        if (merge > 0 && city > 0) {
            StillMergeOptions options;
            options.mostUses = merge;
            GameObject* const groups[] = {GameObject::Find("City")};
            if (!groups[0]) return 1;
            const StillMergeResult merged = MergeStillMeshes(groups, options);
            std::printf("merged %d renderers into %d meshes\n", merged.merged, merged.meshes);
        }
        if (eye) {
            const auto& v = *eye;
            camera->transform().setPosition({v[0], v[1], v[2]});
            camera->transform().LookAt({v[3], v[4], v[5]});
        }

        GameObject* driven = nullptr;
        if (car) {
            driven = &GameObject::Create("Driven Car");
            driven->transform().setPosition({car->x, 0.8f, car->y});
            driven->transform().setLocalScale({4.2f, 1.6f, 1.9f});
            driven->AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Cube), std::vector{kit.trafficPaints.at(0)});
        }

        QualitySettings& q = QualitySettings::Current();
        q = QualitySettings{};  // the same start whichever GL draws
        q.SetQualityLevel(quality);
        q.renderScale = scale;
        renderer.SetShadowCasterCulling(casterCulling);
        renderer.SetKeepUiPage(keepUi);
        if (!ApplySettings(q, page, initial)) {
            std::fprintf(stderr, "render_shot: bad --set %s\n", initial.c_str());
            return 2;
        }
        auto minimapTexture = std::make_shared<RenderTexture>(256, 256);
        const auto disc = Disc();
        GameObject& mapCam = GameObject::Create("Minimap Camera");
        mapCam.transform().setPosition({2.6f, 80.0f, 14.0f});
        mapCam.transform().setRotation(math::LookRotation({0, -1, 0}, {0, 0, 1}));
        Camera& map = mapCam.AddComponent<Camera>();
        map.orthographic = true;
        map.orthographicSize = 30.0f;
        map.targetTexture = minimapTexture;
        map.clearFlags = CameraClearFlags::SolidColor;
        map.backgroundColor = ColorFromHex(0x20242A);

        int shadowRedraws = 0, framesDrawn = 0;
        // One frame with the UI and the developer outline; saved when a path is given.
        auto frame = [&](const std::string& save) {
            if (framesDrawn++ > 0) {
                camera->transform().setPosition(camera->transform().position() + fly);
                if (Light* sun = Engine::Current().EnsureModule<RenderWorld>().sun())
                    sun->transform().Rotate({0.0f, sunTurn, 0.0f}, false);
                if (driven) driven->transform().setPosition(driven->transform().position() + Vector3(car->z, 0, 0));
            }
            AddMinimap(renderer, minimapTexture, disc, page);
            // A developer outline in pure cyan round the chest by the kerb.
            if (city == 0 && !gallery && figures < 0.0f)
                DebugDraw::Box({7.4f, 0.55f, 17.5f}, {1.4f, 0.9f, 1.1f}, Vector4(0, 1, 1, 1));
            if (!save.empty()) renderer.SaveScreenshot(save);
            engine.Step(1.0 / 60.0);
            shadowRedraws += renderer.stats().shadowRedraws;
        };
        for (int f = 0; f < frames; ++f) frame(f == frames - 1 ? argv[1] : "");
        for (std::size_t n = 0; n < steps.size(); ++n) {
            if (!ApplySettings(q, page, steps[n])) {
                std::fprintf(stderr, "render_shot: bad --then %s\n", steps[n].c_str());
                return 2;
            }
            frame(NumberedPath(argv[1], n + 1));
        }
        const RenderStats& st = renderer.stats();
        std::printf("%s | cameras %d, visible %d, draws %d (instanced %d), triangles %lld, "
                    "shadow casters %d, shadow redraws %d, ui kept %d\n",
                    window.glVersion().c_str(), st.cameras, st.visibleRenderers, st.drawCalls,
                    st.instancedDraws, static_cast<long long>(st.triangles), st.shadowCasters, shadowRedraws,
                    st.uiKeptCommands);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_shot: %s\n", e.what());
        return 1;
    }
    return 0;
}
