#include "scenes/track_templates.h"

#include <cmath>
#include <string>

#include "platform/mesh.h"
#include "platform/mesh_renderer.h"
#include "platform/physics.h"
#include "run/track_measures.h"
#include "scenes/ring_patterns.h"
#include "scenes/seen_from_afar.h"

namespace scenes {
namespace {

constexpr int kTubeSides = 48;
constexpr int kBandsPerSegment = 5;
constexpr float kBandWidth = 0.6f;
// Smoothness of the ring pieces: fine enough that the nearest ring's inner edge is a curve on a
// wide screen, where it is drawn largest.
constexpr float kDegreesPerRingStep = 3.0f;

engine::MeshRenderer& Draw(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// Stripes around the wall, evenly along a segment, so the eye sees the speed.
std::shared_ptr<engine::Mesh> Bands() {
    auto bands = engine::Mesh::Make();
    // The band straddles the wall. Its inner face stands 0.02 inside the tube, so from within it
    // is seen in front of the wall instead of coinciding with it.
    float inner = track::kTubeRadius - 0.02f;
    float outer = track::kTubeRadius + 0.01f;
    for (int i = 0; i < kBandsPerSegment; ++i) {
        auto band = engine::Mesh::RingPiece(inner, outer, 0, 360, kBandWidth, kTubeSides);
        // The half step centres each band in its fifth of the segment, at 0.1, 0.3, 0.5, 0.7 and
        // 0.9 of the length. Segments laid end to end therefore keep the same spacing across the
        // joint.
        float z = track::kSegmentLength * (static_cast<float>(i) + 0.5f) / kBandsPerSegment;
        // Taken before this band's vertices are added: its indices count from 0 and must be
        // shifted past the bands already merged.
        auto base = static_cast<std::uint32_t>(bands->vertices.size());
        for (engine::Vertex v : band->vertices) {
            v.position.z += z;
            bands->vertices.push_back(v);
        }
        for (std::uint32_t index : band->indices) bands->indices.push_back(base + index);
    }
    return bands;
}

engine::Ref<Pipe> Segment(engine::Scene& scene, const std::string& name,
                          const SceneMaterials& materials,
                          std::shared_ptr<engine::Material> bands) {
    engine::SceneObject& root = scene.CreateTemplate(name);
    auto& pipe = root.AddComponent<Pipe>();
    // BackgroundPictures looks up children called "ChildPipe" and "Bands" under the controller's
    // pipe1 and throws if one is absent, so these names have to stay in step with it.
    engine::SceneObject& wall = scene.CreateObject("ChildPipe", &root);
    Draw(wall, engine::Mesh::TubeSegment(track::kTubeRadius, track::kSegmentLength, kTubeSides),
         materials.tubes.front());
    Draw(scene.CreateObject("Bands", &root), Bands(), std::move(bands));
    return pipe;
}

// Beside the pieces rather than under them: contacts are found for every collider on every step,
// and each level above a collider is another placement to work out.
void AddColliders(engine::Scene& scene, engine::SceneObject& ring, const Arc& arc,
                  const std::string& piece) {
    int index = 0;
    for (const ColliderBox& box : CollidersFor(arc)) {
        engine::SceneObject& hit =
            scene.CreateObject(piece + "Hit" + std::to_string(index++), &ring);
        hit.SetTag("Brick");
        // The drawn pieces are never moved from the ring's origin, so a box placed relative to the
        // ring lines up with the piece it stands for.
        hit.GetTransform().SetLocalPosition(box.center);
        hit.GetTransform().SetLocalRotation(engine::AngleAxis(box.angle, {0, 0, 1}));
        hit.AddComponent<engine::BoxCollider>().size = box.size;
    }
}

engine::Ref<Brick> Ring(engine::Scene& scene, const RingPattern& pattern,
                        const SceneMaterials& materials) {
    engine::SceneObject& root = scene.CreateTemplate("Brick_" + pattern.name);
    auto& brick = root.AddComponent<Brick>();
    brick.noOneWay = pattern.noOneWay;
    brick.materials = materials.bricks;
    int index = 0;
    for (const Arc& arc : pattern.pieces) {
        std::string name = "Piece" + std::to_string(index++);
        engine::SceneObject& piece = scene.CreateObject(name, &root);
        piece.SetTag("Brick");
        // Rounding up keeps every step at 6 degrees or less: a 45 degree arc gives 7.5, so 8
        // steps. The floor of 2 acts on arcs of 6 degrees or less, which would otherwise be a
        // single flat slab.
        int steps = std::max(2, static_cast<int>(std::ceil(arc.Span() / kDegreesPerRingStep)));
        auto mesh = engine::Mesh::RingPiece(track::kRingInnerRadius, track::kRingOuterRadius,
                                            arc.from, arc.to, track::kRingDepth, steps);
        // Renderers are listed in the order of the pattern's pieces, and all start on the first of
        // the materials the brick was given above.
        brick.renderers.emplace_back(Draw(piece, std::move(mesh), materials.bricks.front()));
        AddColliders(scene, root, arc, name);
    }
    return brick;
}

// Gravity is off, so of these settings only drag slows the object. Smoke passes 0 for it, while
// both kinds of shard pass a positive value.
engine::Body& Drifting(engine::SceneObject& object, float mass, float drag, float lifetime) {
    auto& body = object.AddComponent<engine::Body>();
    body.mass = mass;
    body.useGravity = false;
    body.drag = drag;
    body.lifetime = lifetime;
    return body;
}

engine::Ref<engine::SceneObject> RubyShard(engine::Scene& scene, const SceneMaterials& materials) {
    // Spawned at five times its size: a small spark.
    engine::SceneObject& shard = scene.CreateTemplate("RubyShard");
    // At the spawn scale of five this comes to 0.07.
    Draw(shard, engine::Mesh::Gem(0.014f), materials.rubyShard);
    Drifting(shard, 0.3f, 3.0f, 0.6f);
    return shard;
}

engine::Ref<Ruby> RubyGem(engine::Scene& scene, const SceneMaterials& materials) {
    engine::SceneObject& gem = scene.CreateTemplate("Ruby");
    gem.SetTag("Ruby");
    auto& ruby = gem.AddComponent<Ruby>();
    ruby.explodeTemplate = RubyShard(scene, materials);
    Draw(gem, engine::Mesh::Gem(track::kRubyRadius), materials.ruby);
    // A soft red halo round the gem that grows with the distance, so that a ruby far down the
    // tube is a red light rather than a speck; near the ball it is gone.
    engine::SceneObject& halo = scene.CreateObject("Halo", &gem);
    Draw(halo, engine::Mesh::Gem(track::kRubyRadius), materials.rubyHalo);
    halo.AddComponent<SeenFromAfar>();
    auto& hit = gem.AddComponent<engine::SphereCollider>();
    hit.radius = track::kRubyHitRadius;
    hit.isTrigger = true;
    return ruby;
}

engine::Ref<engine::SceneObject> BallShard(engine::Scene& scene, const SceneMaterials& materials) {
    // Spawned at a tenth of its size, in the ball's skin.
    engine::SceneObject& shard = scene.CreateTemplate("BallShard");
    // A unit cube makes the spawn scale the edge length: 0.1.
    Draw(shard, engine::Mesh::Cube(1.0f), materials.balls.front());
    Drifting(shard, 0.25f, 2.5f, 1.0f);
    return shard;
}

engine::Ref<engine::SceneObject> Smoke(engine::Scene& scene, const SceneMaterials& materials) {
    // Spawned at 0.07 of its size every step of a run, so it lives only briefly.
    engine::SceneObject& puff = scene.CreateTemplate("Smoke");
    Draw(puff, engine::Mesh::Sphere(1.0f, 6, 8), materials.smoke);
    Drifting(puff, 1.0f, 0.0f, 0.3f);
    return puff;
}

}  // namespace

TrackTemplates BuildTrackTemplates(engine::Scene& scene, const SceneMaterials& materials) {
    TrackTemplates templates;
    templates.pipe1 = Segment(scene, "Pipe1", materials, materials.lightBands);
    templates.pipe2 = Segment(scene, "Pipe2", materials, materials.darkBands);
    for (const RingPattern& pattern : RingPatterns()) {
        // Templates keep the order of RingPatterns(), so an index into bricks is also the index of
        // its pattern.
        templates.bricks.push_back(Ring(scene, pattern, materials));
    }
    templates.ruby = RubyGem(scene, materials);
    templates.ballShard = BallShard(scene, materials);
    templates.smoke = Smoke(scene, materials);
    return templates;
}

}  // namespace scenes
