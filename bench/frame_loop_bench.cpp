// One headless frame with 1,000 objects, each with an updating component.

#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace {

class Spinner : public Component {
 protected:
  void Update() override {
    Vec3 e = transform().localEulerAngles();
    e.z += 90 * Time::deltaTime();
    transform().SetLocalEulerAngles(e);
  }
};

void BM_HeadlessFrameThousandObjects(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 1000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
  engine.Step();  // Start runs in the first frame
  for (auto _ : state) {
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HeadlessFrameThousandObjects);

}  // namespace
