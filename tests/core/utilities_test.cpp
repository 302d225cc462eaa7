/*
 * Exercises small core helpers directly and view components inside a running engine. The helper
 * cases need no engine: they call a singleton or static function and compare its result, and the
 * log case listens on the global Log and switches its stderr output back on itself. The view cases
 * share a fixture that builds an Engine before each test and destroys it afterwards. They create
 * objects, set fields, step frames and then read the state, so each expected value belongs to a
 * certain number of frames.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/game_utilities_helper.h"
#include "core/qor_extensions.h"
#include "core/qor_log.h"
#include "core/qor_space_helper.h"
#include "core/qor_utilities.h"
#include "core/view_object_extension.h"
#include "core/views/auto_destroy.h"
#include "core/views/auto_enable_sequence.h"
#include "core/views/auto_rotate.h"
#include "core/views/star_effect.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"

namespace {

TEST(QorUtilities, TimeTexts) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes are not wrapped into hours: 6000 s is 100 full minutes and gives "100:00". 125 s is 2
  // * 60 + 5, so both parts are padded to "02:05".
  for (Case c : {Case{59, "00:59"}, {60, "01:00"}, {125, "02:05"}, {6000, "100:00"}}) {
    EXPECT_EQ(QorUtilities::Instance()->GetTimeText(c.seconds), c.text) << c.seconds;
  }
}

TEST(QorUtilities, TimeStampIsLocalWallClockWithoutZoneCorrection) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  long offset = local.tm_gmtoff;  // the zone's offset must be inside the stamp
  int stamp = QorUtilities::Instance()->GetCurrentTimeStamp();
  // In a zone two hours ahead of UTC the offset is 7200, so the stamp is 7200 above std::time. The
  // tolerance covers the clock ticking between the two readings.
  EXPECT_NEAR(static_cast<double>(stamp), static_cast<double>(now + offset), 2.0);
  EXPECT_NEAR(GameUtilitiesHelper::Instance()->GetCurrentTimeStamp(), stamp, 2);
}

TEST(QorExtensions, ChunkByKeepsOrderAndAShortLastChunk) {
  std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
  auto chunks = Qor_Extensions::ChunkBy(seven, 3);
  EXPECT_EQ(chunks, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7}}));
  // Empty input gives no chunks at all, not one empty chunk.
  EXPECT_TRUE(Qor_Extensions::ChunkBy(std::vector<int>{}, 3).empty());
}

TEST(QorLog, TaggedLinesAndEditorOnlyDropped) {
  std::vector<std::pair<LogLevel, std::string>> lines;
  Log::SetStderr(false);
  int id = Log::AddListener([&](LogLevel l, std::string_view m) { lines.emplace_back(l, m); });
  QorLog::D("REMOTE SELF", "hello");
  QorLog::E("REMOTE CONFIG", "bad");
  QorLog::D("REMOTE SELF", "editor", true);
  // The listener holds `lines` by reference, so it goes before the assertions: a failed ASSERT
  // returns at once and would leave it registered over a dead vector.
  Log::RemoveListener(id);
  Log::SetStderr(true);
  // ASSERT, because the next lines index both entries. The third call is absent, as its last
  // argument marks it editor-only.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::make_pair(LogLevel::Info, std::string("[REMOTE SELF] hello")));
  EXPECT_EQ(lines[1], std::make_pair(LogLevel::Error, std::string("[REMOTE CONFIG] bad")));
}

class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    engine = std::make_unique<Engine>();
  }
  void TearDown() override {
    // The engine goes while stderr is still off, so lines logged during its destruction stay quiet
    // too.
    engine.reset();
    Log::SetStderr(true);
  }
  std::unique_ptr<Engine> engine;
};

TEST_F(ViewsTest, ViewHelpers) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* a = GameObject::Create("a", parent);
  GameObject* grandchild = GameObject::Create("g", a);
  GameObject::Create("b", parent);
  a->transform().SetLocalPosition({2, 4, 0});

  ViewObjectExtension::SetLayer(parent, 5, true);
  EXPECT_EQ(a->layer(), 5);
  EXPECT_EQ(grandchild->layer(), 0);  // direct children only

  TransformExtension::ModifyDepth(a->transform(), -3);
  EXPECT_EQ(a->transform().position(), (Vec3{2, 4, -3}));

  // The parent sits at the origin and `a` at (2, 4), so the middle is (1, 2); the depth of -3
  // plays no part.
  Vec2 mid = Qor_SpaceHelper::Instance()->GetMediatePosition({a, parent});
  EXPECT_EQ(mid, (Vec2{1, 2}));

  ViewObjectExtension::RemoveAllChild(parent);
  // No frame is stepped in between: the children must be gone when the call returns.
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(ViewsTest, AutoDestroyOnGameOrRealTime) {
  auto make = [](bool real) {
    auto* d = GameObject::Create("d")->AddComponent<AutoDestroy>();
    d->delay = 0.5f;
    d->UseRealTime = real;
    // A Handle turns false once its object is destroyed, where a raw pointer would dangle.
    return Handle<GameObject>(d->gameObject());
  };
  Handle<GameObject> game = make(false), real = make(true);
  Time::SetTimeScale(0);
  // Scaled time stands still at scale 0, so these frames use up the half-second delay for the
  // real-time object alone.
  engine->StepFrames(40);
  EXPECT_TRUE(game);
  EXPECT_FALSE(real);
  Time::SetTimeScale(1);
  engine->StepFrames(40);
  EXPECT_FALSE(game);
}

TEST_F(ViewsTest, AutoRotateIgnoresTimeScaleByDefault) {
  auto* r = GameObject::Create("r")->AddComponent<AutoRotate>();
  r->speed = 60;
  Time::SetTimeScale(0);
  engine->StepFrames(60);  // Start reads the angle, then every frame turns it
  // Speed 60 over 60 frames comes to one degree a frame, even at time scale 0. The tolerance
  // absorbs rounding from the repeated additions.
  EXPECT_NEAR(r->transform().localEulerAngles().z, 60, 1e-3);
}

TEST_F(ViewsTest, AutoEnableSequenceShowsIconsOneByOne) {
  auto* seq = GameObject::Create("s")->AddComponent<AutoEnableSequence>();
  std::vector<GameObject*> icons;
  for (int i = 0; i < 3; ++i) {
    icons.push_back(GameObject::Create("icon", seq->gameObject()));
    icons.back()->SetActive(false);
    seq->icons.emplace_back(icons.back());
  }
  engine->Step();
  EXPECT_TRUE(icons[0]->activeSelf());
  EXPECT_FALSE(icons[1]->activeSelf());
  // The first icon came with the first step; these 12 frames bring the second but must end before
  // the third is due.
  engine->StepFrames(12);
  EXPECT_TRUE(icons[1]->activeSelf());
  EXPECT_FALSE(icons[2]->activeSelf());
}

TEST_F(ViewsTest, StarEffectClampsAndPopsEachStar) {
  // The template registry outlives the test, hence the Unregister at the end. The object's name is
  // what Find looks for under each star.
  Templates::Register("test/vfx", [] { return GameObject::New("vfx"); });
  auto* effect = GameObject::Create("stars")->AddComponent<StarEffect>();
  effect->vfxTemplate = "test/vfx";
  effect->animateDuration = 0.2f;
  effect->intervalStar = 0.1f;
  std::vector<GameObject*> stars;
  for (int i = 0; i < 3; ++i) {
    stars.push_back(GameObject::Create("star", effect->gameObject()));
    effect->stars.emplace_back(stars.back());
  }
  // Five is clamped to the three stars there are. The first appears within the call at scale 3 and
  // then shrinks to 1.
  effect->ShowStars(5);
  EXPECT_TRUE(stars[0]->activeSelf());
  EXPECT_FLOAT_EQ(stars[0]->transform().localScale().x, 3);
  engine->StepFrames(60);
  for (GameObject* star : stars) {
    EXPECT_TRUE(star->activeSelf());
    EXPECT_FLOAT_EQ(star->transform().localScale().x, 1);
    EXPECT_NE(star->transform().Find("vfx"), nullptr);
  }
  effect->ShowStars(0);
  for (GameObject* star : stars) EXPECT_FALSE(star->activeSelf());
  Templates::Unregister("test/vfx");
}

}  // namespace
