// The minimap in the HUD's top-right corner: a top-down camera over the taxi drawing into a
// texture, shown in a round-cornered magenta frame, with the route and the taxi arrow on top.
#include "content/levelui/LevelUiParts.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"
#include "game/level/MiniMapFollow.h"
#include "game/level/MiniMapOverlay.h"

namespace cabbie::levelui {

void BuildMiniMap(GameManager& gm, GameObject& hud, const LevelUiOptions& options, LevelUi& out) {
    auto texture = std::make_shared<RenderTexture>(options.minimapTextureSize, options.minimapTextureSize);
    GameObject& cameraObject = GameObject::Create("MiniMapCamera");
    cameraObject.setTag("MiniMapCamera");
    cameraObject.transform().SetPositionAndRotation({0.0f, 120.0f, 0.0f}, math::LookRotation(-math::kUp, math::kForward));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = options.minimapViewSize;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 400.0f;
    camera.targetTexture = texture;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = ui::kMiniMapGround;
    camera.depth = -10.0f;
    // Looking straight down from 120 m the scene's fog would grey the whole map.
    camera.fog = false;
    auto& follow = cameraObject.AddComponent<MiniMapFollow>();
    follow.level = gm;

    Image& frame = ui::Shape("MiniMap", hud, {{1, 1}, {-40, -40}, {384, 384}, {1, 1}}, ui::kMagenta, 44.0f);
    Image& picture =
        ui::RoundPanel("MiniMapPlane", frame.gameObject(), {{0.5f, 0.5f}, {}, {368, 368}}, ui::kWhite, 37.0f);
    picture.sprite = std::make_shared<Sprite>(Sprite{"minimap", texture->uiImage()});
    picture.raycastTarget = false;
    GameObject& overlayObject = ui::MakeWidget("Route", picture.gameObject(), {});
    overlayObject.GetComponent<RectTransform>()->Stretch();
    auto& overlay = overlayObject.AddComponent<MiniMapOverlay>();
    overlay.mapCamera = camera;
    overlay.follow = follow;
    overlay.raycastTarget = false;

    follow.shownIn = picture.gameObject();
    gm.miniMap = frame.gameObject();
    gm.miniMapPlane = picture.gameObject();
    out.miniMapCamera = camera;
    out.miniMapFollow = follow;
    out.miniMapTexture = std::move(texture);
}

}  // namespace cabbie::levelui
