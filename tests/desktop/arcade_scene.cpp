/*
 * Builds a small fixed 3D world with a HUD and keeps pointers to the parts that tests look at or
 * change. Load clears the one static ArcadeScene, points CurrentScene at it, then registers and
 * loads build index 1, whose callback runs Build on whatever CurrentScene names. Build makes the
 * camera and passes itself to the track, ball and HUD builders, which create objects through the
 * Add helpers and store the addresses of the returned components. The pointers own nothing and are
 * filled anew by each Load.
 */
#include "tests/desktop/arcade_scene.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace desktop_test {
namespace {

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::RectTransform;
using engine::Scene;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// The position is local to the parent. Mesh and material are shared pointers, so several objects
// can draw the same ones, as the pipes and the ring pieces do.
MeshRenderer& AddMesh(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                      std::shared_ptr<Material> material, Vec3 position,
                      SceneObject* parent = nullptr) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// Both anchors take the same point of the parent, so the rectangle keeps the given size and the
// position is an offset from that point: anchor {0.5, 1} with {0, -110} lies 110 below the middle
// of the top edge.
RectTransform& AddRect(Scene& scene, const std::string& name, SceneObject& parent, Vec2 anchor,
                       Vec2 position, Vec2 size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.Anchors(anchor, anchor).At(position).Size(size);
    return rect;
}

engine::Text& AddText(Scene& scene, const std::string& name, SceneObject& parent, Vec2 anchor,
                      Vec2 position, Vec2 size, std::string content, int fontSize) {
    SceneObject& object = AddRect(scene, name, parent, anchor, position, size).Object();
    auto& text = object.AddComponent<engine::Text>();
    text.text = std::move(content);
    text.fontSize = fontSize;
    return text;
}

engine::Image& AddImage(Scene& scene, const std::string& name, SceneObject& parent, Vec2 anchor,
                        Vec2 position, Vec2 size, std::string sprite, Color color) {
    SceneObject& object = AddRect(scene, name, parent, anchor, position, size).Object();
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

void BuildTrack(ArcadeScene& s, Scene& scene) {
    auto tubeMesh = Mesh::TubeSegment(ArcadeScene::kTubeRadius, 20.0f);
    auto tube = Material::Make("tube", ArcadeScene::kTube);
    // The alpha factor of 1 keeps the darker tube as opaque as the other.
    auto tubeDark = Material::Make("tube dark", ArcadeScene::kTube * Color(0.85f, 0.85f, 0.85f, 1));
    // The origins run from z -20 to 80 in steps of 20, the length of a segment, so the pipes meet
    // end to end. Alternating the two shades makes the joints visible.
    for (int i = 0; i < 6; ++i) {
        AddMesh(scene, "Pipe" + std::to_string(i), tubeMesh, i % 2 ? tubeDark : tube,
                Vec3(0, 0, -20.0f + 20.0f * i));
    }
    SceneObject& ringObject = scene.CreateObject("Brick");
    ringObject.GetTransform().SetLocalPosition(Vec3(0, 0, 9));
    auto brick = Material::Make("brick", ArcadeScene::kRing);
    brick->glow = 1.0f;
    // Pieces from 300 degrees round to 240: the gap is at the top right.
    for (int piece = 0; piece < 5; ++piece) {
        // Piece 0 starts at -60 and piece 4 ends at 240, which leaves 240 to 300 open. Trimming a
        // degree at both ends of a piece leaves a two-degree seam between neighbours, and the
        // outer radius of 2.4 stops short of the tube wall at 2.5.
        float from = -60.0f + piece * 60.0f;
        auto& r = AddMesh(
            scene, "Piece" + std::to_string(piece),
            Mesh::RingPiece(1.3f, ArcadeScene::kTubeRadius - 0.1f, from + 1, from + 59, 0.8f),
            brick, Vec3(0), &ringObject);
        // The ring pointer names only the piece from 61 to 119 degrees, but its material is shared
        // by all five pieces.
        if (piece == 2) s.ring = &r;
    }
}

void BuildBallAndRuby(ArcadeScene& s, Scene& scene) {
    s.ball = &AddMesh(scene, "Player", Mesh::Sphere(0.3f),
                      Material::Make("ball", ArcadeScene::kBall), Vec3(0, -1.9f, 0));
    auto ruby = Material::Make("ruby", Color(0.9f, 0.05f, 0.25f, 1));
    ruby->shininess = 64;
    ruby->emission = 0.15f;
    ruby->glow = 1.0f;
    s.ruby = &AddMesh(scene, "Ruby", Mesh::Gem(0.35f), ruby, Vec3(1.1f, -1.1f, 4));
    auto smoke = Material::Make("smoke", Color(1, 1, 1, 0.35f));
    // Marking the material transparent has the puffs blended over the solids already drawn, so the
    // tube shows through them.
    smoke->transparent = true;
    smoke->shading = engine::Shading::Unlit;
    // The puffs trail from the ball towards the camera at z -0.6, -1.2 and -1.8, drifting slightly
    // sideways. They share one name, so a lookup by name cannot tell them apart.
    for (int i = 1; i <= 3; ++i) {
        AddMesh(scene, "Smoke", Mesh::Sphere(0.12f), smoke, Vec3(0.05f * i, -2.0f, -0.6f * i));
    }
}

void BuildHud(ArcadeScene& s, Scene& scene) {
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    s.score = &AddText(scene, "Score", canvasObject, {0.5f, 1}, {0, -110}, {400, 120}, "128", 96);
    s.score->bold = true;
    s.title =
        &AddText(scene, "Title", canvasObject, {0.5f, 1}, {0, -250}, {600, 100}, "游戏结束", 72);
    s.subtitle =
        &AddText(scene, "Subtitle", canvasObject, {0.5f, 1}, {0, -350}, {600, 100}, "最高分", 72);
    s.buttonFace = &AddImage(scene, "PlayButton", canvasObject, {0.5f, 0}, {0, 260}, {420, 120},
                             "rounded", ArcadeScene::kButton);
    // The button sits on the same object as its face, and the label is a child centred on it, so
    // moving the face moves all three.
    s.button = &s.buttonFace->Object().AddComponent<engine::Button>();
    auto& label = AddText(scene, "Label", s.buttonFace->Object(), {0.5f, 0.5f}, {0, 0}, {400, 100},
                          "开始游戏", 52);
    label.color = Color(0.35f, 0.15f, 0.05f, 1);
    // The label lies over the face, so it must not catch the pointer itself; presses then land on
    // the button's own image.
    label.raycastTarget = false;
    s.badge = &AddImage(scene, "Badge", canvasObject, {0, 0}, {90, 90}, {120, 120}, "circle",
                        Color(1, 1, 1, 1));
    // The fade comes from the group, not the image, whose own colour stays at full alpha. A test
    // can set the group's alpha to 1 to show the badge solid.
    s.badgeGroup = &s.badge->Object().AddComponent<engine::CanvasGroup>();
    s.badgeGroup->alpha = 0.5f;
    // A list 200 tall holding two items of 200 each: only the first shows until it scrolls.
    auto& viewport = AddImage(scene, "List", canvasObject, {1, 0}, {-110, 200}, {160, 200}, "white",
                              Color(0, 0, 0, 0.01f));
    s.list = &viewport.Object().AddComponent<engine::ScrollList>();
    auto& content = AddRect(scene, "Content", viewport.Object(), {0.5f, 1}, {0, 0}, {160, 400});
    // Pivoting on the top edge lines the content's top up with the viewport's. Around its centre,
    // the 400 tall content would stick out 200 above.
    content.pivot = {0.5f, 1};
    s.list->content = &content;
    // Offsets are to the items' centres: this one covers the content's first 200 units, and ItemB
    // at -300 covers 200 to 400.
    s.listItem = &AddImage(scene, "ItemA", content.Object(), {0.5f, 1}, {0, -100}, {160, 200},
                           "white", ArcadeScene::kItemA);
    AddImage(scene, "ItemB", content.Object(), {0.5f, 1}, {0, -300}, {160, 200}, "white",
             ArcadeScene::kItemB);
}

// Returned by reference so that Load can set it, and kept outside the build callback because that
// captures nothing. It is null until the first Load.
ArcadeScene*& CurrentScene() {
    static ArcadeScene* scene = nullptr;
    return scene;
}

}  // namespace

// Fills in every pointer of the struct, so none of them may be used before this has run.
void ArcadeScene::Build(Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition(Vec3(0, 0.2f, -4.5f));
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->backgroundColor = kBackground;
    BuildTrack(*this, scene);
    BuildBallAndRuby(*this, scene);
    BuildHud(*this, scene);
}

// Each call returns the same static object, so an earlier reference sees the new scene's pointers,
// while component pointers copied out of it before do not follow.
ArcadeScene& ArcadeScene::Load() {
    static ArcadeScene scene;
    scene = ArcadeScene{};
    // Must be set before LoadNow, since the callback dereferences it while the scene is being
    // built.
    CurrentScene() = &scene;
    engine::SceneManager::Register(1, "Arcade", [](Scene& built) { CurrentScene()->Build(built); });
    engine::SceneManager::LoadNow(1);
    return scene;
}

// Load must have been called first, as the pointer is dereferenced without a check.
ArcadeScene& ArcadeScene::Current() {
    return *CurrentScene();
}

}  // namespace desktop_test
