// What the people's animation costs a frame: a crowd of figures with the on-foot animator,
// each walking, jogging or running at its own blend of "Forward" (two clips sampled and
// slerped per part), advanced by one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/art/FigureAnimations.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace cabbie {
namespace {

void BM_AnimateCrowd(benchmark::State& state) {
    EngineOptions o;
    o.logToStderr = false;
    Engine engine(o);
    const art::ArtKit kit;
    std::vector<Animator*> animators;
    std::shared_ptr<const AnimatorController> controller;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& person = GameObject::Create("Person");
        person.transform().setPosition({static_cast<float>(i), 0.0f, 0.0f});
        const art::FigureRig rig = art::BuildFigure(person, kit, i % 2 ? art::WomanLook(i) : art::ManLook(i));
        auto& animator = person.AddComponent<Animator>();
        if (!controller) controller = art::MakeOnFootAnimator(rig, person);  // shared, as the spawner would
        animator.SetController(controller);
        animator.SetBool("OnGround", true);
        animator.SetFloat("Forward", 0.1f + 0.8f * static_cast<float>(i % 10) / 9.0f);
        animator.applyRootMotion = true;
        animators.push_back(&animator);
    }
    for (auto _ : state)
        for (Animator* a : animators) a->Advance(1.0f / 60.0f);
    state.counters["figures"] = static_cast<double>(animators.size());
}
BENCHMARK(BM_AnimateCrowd)->Arg(8)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cabbie

BENCHMARK_MAIN();
