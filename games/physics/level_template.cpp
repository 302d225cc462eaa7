/*
 * Turns a level's JSON text into a LevelTemplate, and a template into live game objects.
 * ReadLevelTemplate loads the text and hands it to ParseLevelTemplate, whose helpers check each
 * value they read and throw FieldError at the first bad one; that exception is caught there and
 * becomes an error message. InstantiateLevel is a separate second step: it copies the settings
 * onto the root's LevelModel and calls Build for each object, which recurses into the children.
 * Building repeats none of the parser's checks, so a template made by other means must already
 * keep its limits.
 */
#include "games/physics/level_template.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "games/physics/level_behaviours.h"
#include "games/physics/soft_rim.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/circle_collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/mesh_renderer.h"

namespace GameBrainPhysics {

namespace {

using json = nlohmann::json;

// A malformed field: its path and what was wrong, thrown inside the reader only.
struct FieldError {
  std::string message;
};

// The path grows as the parser descends, so a bad radius in the first child of the third object
// reads "objects[2].children[0].radius: expected a number". Since it never returns, callers use
// the value right after the check without an else branch.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw FieldError{where + ": " + what};
}

float Number(const json& j, const std::string& where) {
  if (!j.is_number()) Fail(where, "expected a number");
  double v = j.get<double>();
  // Tested as a double before narrowing, so 1e300 is refused here instead of overflowing the
  // float. Exactly 10000 and -10000 still pass.
  if (!std::isfinite(v) || std::fabs(v) > 1e4) Fail(where, "number out of range");
  return static_cast<float>(v);
}

Vec2 Point(const json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2) Fail(where, "expected [x, y]");
  // Both elements go through Number, so coordinates obey its limit and the message names the index
  // at fault.
  return {Number(j[0], where + "[0]"), Number(j[1], where + "[1]")};
}

bool Flag(const json& j, const std::string& where) {
  // The numbers 0 and 1 are refused too, since JSON keeps booleans as a type of their own.
  if (!j.is_boolean()) Fail(where, "expected true or false");
  return j.get<bool>();
}

std::string Text(const json& j, const std::string& where) {
  if (!j.is_string()) Fail(where, "expected a string");
  return j.get<std::string>();
}

Color ParseColor(const std::string& text, const std::string& where) {
  if (text.size() != 7 || text[0] != '#') Fail(where, "expected #RRGGBB");
  unsigned value = 0;
  std::istringstream in(text.substr(1));
  in >> std::hex >> value;
  if (in.fail()) Fail(where, "expected #RRGGBB");
  // Red is the top byte: #FF8000 gives 255, 128 and 0, so about (1, 0.502, 0), with alpha fixed at
  // 1.
  return {((value >> 16) & 255) / 255.0f, ((value >> 8) & 255) / 255.0f, (value & 255) / 255.0f, 1};
}

// The keys ParseObject accepts. A new field must be added here as well as read below, or a level
// that uses it is rejected.
const std::vector<std::string> kObjectKeys = {
    "name",       "tag",        "kind",    "position", "rotation",
    "shape",      "radius",     "size",    "body",     "trigger",
    "friction",   "bounciness", "density", "velocity", "angularVelocity",
    "behaviours", "tagShape",   "color",   "children"};

// Starts from the struct's defaults and overwrites only the fields that are present, so an absent
// key keeps its default. Calls itself for children, and a failure at any depth abandons the whole
// level.
LevelObjectData ParseObject(const json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
  // Without this pass a misspelt optional key would go unnoticed and leave the default in force.
  for (const auto& [key, value] : j.items()) {
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
      Fail(where, "unknown field \"" + key + "\"");
    }
  }
  LevelObjectData o;
  if (j.contains("name")) o.name = Text(j["name"], where + ".name");
  if (j.contains("tag")) o.tag = Text(j["tag"], where + ".tag");
  if (j.contains("kind")) {
    o.kind = Text(j["kind"], where + ".kind");
    if (o.kind != "bucket") Fail(where + ".kind", "unknown kind \"" + o.kind + "\"");
  }
  if (j.contains("position")) o.position = Point(j["position"], where + ".position");
  if (j.contains("rotation")) o.rotation = Number(j["rotation"], where + ".rotation");
  if (j.contains("shape")) {
    std::string shape = Text(j["shape"], where + ".shape");
    if (shape == "circle") {
      o.shape = LevelObjectData::Shape::Circle;
    } else if (shape == "box") {
      o.shape = LevelObjectData::Shape::Box;
    } else {
      Fail(where + ".shape", "expected \"circle\" or \"box\"");
    }
  }
  if (j.contains("radius")) o.radius = Number(j["radius"], where + ".radius");
  if (j.contains("size")) o.size = Point(j["size"], where + ".size");
  // Runs after both reads and whatever the shape, so a circle with a zero `size` fails too. The
  // defaults, 0.5 and 1 by 1, pass.
  if (!(o.radius > 0) || !(o.size.x > 0) || !(o.size.y > 0)) Fail(where, "sizes must be positive");
  if (j.contains("body")) {
    std::string body = Text(j["body"], where + ".body");
    if (body == "static") {
      o.body = LevelObjectData::Body::Static;
    } else if (body == "kinematic") {
      o.body = LevelObjectData::Body::Kinematic;
    } else if (body == "dynamic") {
      o.body = LevelObjectData::Body::Dynamic;
    } else {
      Fail(where + ".body", "expected \"static\", \"kinematic\" or \"dynamic\"");
    }
  }
  if (j.contains("trigger")) o.trigger = Flag(j["trigger"], where + ".trigger");
  if (j.contains("friction")) o.material.friction = Number(j["friction"], where + ".friction");
  if (j.contains("bounciness")) {
    o.material.bounciness = Number(j["bounciness"], where + ".bounciness");
  }
  if (j.contains("density")) o.density = Number(j["density"], where + ".density");
  if (!(o.density > 0)) Fail(where + ".density", "must be positive");
  if (j.contains("velocity")) o.velocity = Point(j["velocity"], where + ".velocity");
  if (j.contains("angularVelocity")) {
    o.angularVelocity = Number(j["angularVelocity"], where + ".angularVelocity");
  }
  if (j.contains("behaviours")) {
    const json& list = j["behaviours"];
    if (!list.is_array()) Fail(where + ".behaviours", "expected a list");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string name = Text(list[i], where + ".behaviours[" + std::to_string(i) + "]");
      // These names must match the ones Build compares against, which has no branch for an unknown
      // name and would drop it without a word.
      if (name != "Ball" && name != "Bucket" && name != "LavaFloor") {
        Fail(where + ".behaviours", "unknown behaviour \"" + name + "\"");
      }
      o.behaviours.push_back(name);
    }
  }
  if (j.contains("tagShape")) o.tagShape = Text(j["tagShape"], where + ".tagShape");
  if (j.contains("color"))
    o.color = ParseColor(Text(j["color"], where + ".color"), where + ".color");
  if (j.contains("children")) {
    const json& list = j["children"];
    if (!list.is_array()) Fail(where + ".children", "expected a list");
    for (size_t i = 0; i < list.size(); ++i) {
      o.children.push_back(ParseObject(list[i], where + ".children[" + std::to_string(i) + "]"));
    }
  }
  return o;
}

// Both "model" and "objects" must exist, though either may be empty; settings missing from the
// model keep LevelTemplate's defaults. Objects stay in file order, which is also the order
// InstantiateLevel builds them in.
LevelTemplate ParseLevel(const json& j) {
  if (!j.is_object()) Fail("level", "expected an object");
  if (!j.contains("model")) Fail("level", "no \"model\"");
  if (!j.contains("objects")) Fail("level", "no \"objects\"");
  LevelTemplate level;
  const json& model = j["model"];
  if (!model.is_object()) Fail("model", "expected an object");
  if (model.contains("missionType")) {
    auto type = MissionTypeFromName(Text(model["missionType"], "model.missionType"));
    if (!type) Fail("model.missionType", "unknown mission type");
    level.missionType = *type;
  }
  if (model.contains("goalTime")) level.goalTime = Number(model["goalTime"], "model.goalTime");
  if (model.contains("IsEnableFloor")) {
    level.IsEnableFloor = Flag(model["IsEnableFloor"], "model.IsEnableFloor");
  }
  if (model.contains("IsEnablePhysicBeforeDraw")) {
    level.IsEnablePhysicBeforeDraw =
        Flag(model["IsEnablePhysicBeforeDraw"], "model.IsEnablePhysicBeforeDraw");
  }
  if (model.contains("hints")) {
    const json& hints = model["hints"];
    if (!hints.is_array()) Fail("model.hints", "expected a list of strokes");
    for (size_t s = 0; s < hints.size(); ++s) {
      std::string where = "model.hints[" + std::to_string(s) + "]";
      // A stroke without points is refused, while an empty or absent hint list loads and is left
      // for VerifyLevel to report.
      if (!hints[s].is_array() || hints[s].empty()) Fail(where, "expected a list of points");
      LevelHint hint;
      for (size_t p = 0; p < hints[s].size(); ++p) {
        hint.hintPositions.push_back(Point(hints[s][p], where + "[" + std::to_string(p) + "]"));
      }
      level.hints.push_back(std::move(hint));
    }
  }
  const json& objects = j["objects"];
  if (!objects.is_array()) Fail("objects", "expected a list");
  for (size_t i = 0; i < objects.size(); ++i) {
    level.objects.push_back(ParseObject(objects[i], "objects[" + std::to_string(i) + "]"));
  }
  return level;
}

// Behaviours win over the body, so a dynamic Ball takes the ball colour and not the dynamic one.
// With several behaviours, the first in the list that has a colour decides.
Color DefaultColor(const LevelObjectData& o) {
  for (const std::string& b : o.behaviours) {
    if (b == "Ball") return {0.93f, 0.36f, 0.29f, 1};
    if (b == "LavaFloor") return {0.98f, 0.45f, 0.09f, 1};
  }
  if (o.body == LevelObjectData::Body::Dynamic) return {0.35f, 0.55f, 0.85f, 1};
  return {0.42f, 0.45f, 0.52f, 1};
}

// Lays the vertices out around the object's own origin, leaving placement to the transform. Only a
// box reads `size`; a circle uses its radius, so Build passes an empty one.
void AddMesh(GameObject* object, const LevelObjectData& o, Vec2 size) {
  auto* mesh = object->AddComponent<MeshRenderer>();
  mesh->color = o.color.value_or(DefaultColor(o));
  if (o.shape == LevelObjectData::Shape::Circle) {
    constexpr int kSides = 24;
    for (int i = 0; i < kSides; ++i) {
      float a = 2 * std::numbers::pi_v<float> * i / kSides;
      mesh->vertices.push_back({o.radius * std::cos(a), o.radius * std::sin(a)});
      // A fan around vertex 0 that starts once two more vertices exist: (0, 1, 2) at i = 2 up to
      // (0, 22, 23), 22 triangles for 24 sides.
      if (i >= 2) mesh->triangles.insert(mesh->triangles.end(), {0, i - 1, i});
    }
  } else {
    mesh->vertices = {{-size.x / 2, -size.y / 2},
                      {size.x / 2, -size.y / 2},
                      {size.x / 2, size.y / 2},
                      {-size.x / 2, size.y / 2}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
  }
  AddSoftRim(*mesh, SoftRimWidth());
}

// Declared ahead because Build and BuildBucket call each other.
GameObject* Build(const LevelObjectData& o, GameObject* parent);

// A cup of three walls, open at the top, with the trigger area over its bottom half.
void BuildBucket(GameObject* bucket, const LevelObjectData& o) {
  constexpr float kWall = 0.2f;
  Color wallColor = o.color.value_or(Color{0.25f, 0.62f, 0.45f, 1});
  // Each wall goes through Build as a child of the bucket, so it gets a mesh and a solid collider
  // like any other box. Its kind is left unset, which keeps Build from coming back here, and its
  // body stays None, so it gets no Rigidbody2D of its own.
  auto wall = [&](const char* name, Vec2 at, Vec2 size) {
    LevelObjectData w;
    w.name = name;
    w.shape = LevelObjectData::Shape::Box;
    w.position = at;
    w.size = size;
    w.color = wallColor;
    w.material = o.material;
    Build(w, bucket);
  };
  float w = o.size.x, h = o.size.y;
  // The origin is the centre of `size`, and the walls lie inside it. A 2 by 2 bucket has its
  // bottom centred at y = -0.9 and its sides at x = -0.9 and 0.9.
  wall("Bottom", {0, -h / 2 + kWall / 2}, {w, kWall});
  wall("Left", {-w / 2 + kWall / 2, 0}, {kWall, h});
  wall("Right", {w / 2 - kWall / 2, 0}, {kWall, h});
  // The area rests on the bottom wall and stops 0.025 short of each side wall. For a 2 by 2 bucket
  // it is 1.55 wide and 1 high, centred at y = -1 + 0.2 + 0.5 = -0.3, so it covers y from -0.8 to
  // 0.2.
  Vec2 area{w - 2 * kWall - 0.05f, h / 2};
  bucket->AddComponent<BoxCollider2D>(BoxCollider2DDef{
      .size = area, .offset = {0, -h / 2 + kWall + area.y / 2}, .isTrigger = true});
}

// Adds the body first, then mesh and collider, then behaviours, and the children last. Position
// and rotation are set after parenting, as local values, so a child moves with its parent.
// `parent` must not be null.
GameObject* Build(const LevelObjectData& o, GameObject* parent) {
  GameObject* object = GameObject::Create(o.name);
  object->SetTag(o.tag);
  object->transform().SetParent(&parent->transform(), false);
  object->transform().SetLocalPosition({o.position.x, o.position.y, 0});
  object->transform().SetLocalEulerAngles({0, 0, o.rotation});
  if (o.body != LevelObjectData::Body::None) {
    Rigidbody2DDef def;
    def.bodyType = o.body == LevelObjectData::Body::Dynamic     ? RigidbodyType2D::Dynamic
                   : o.body == LevelObjectData::Body::Kinematic ? RigidbodyType2D::Kinematic
                                                                : RigidbodyType2D::Static;
    def.velocity = o.velocity;
    def.angularVelocity = o.angularVelocity;
    object->AddComponent<Rigidbody2D>(def);
  }
  // The kind is tested before the shape, so a bucket's own `shape` is ignored. An object with
  // neither gets no mesh or collider but can still carry behaviours and children.
  if (o.kind == "bucket") {
    if (o.tag.empty()) object->SetTag(BrainPhysics_Tags::bucketTag);
    BuildBucket(object, o);
  } else if (o.shape == LevelObjectData::Shape::Circle) {
    AddMesh(object, o, {});
    object->AddComponent<CircleCollider2D>(CircleCollider2DDef{
        .radius = o.radius, .isTrigger = o.trigger, .material = o.material, .density = o.density});
  } else if (o.shape == LevelObjectData::Shape::Box) {
    AddMesh(object, o, o.size);
    object->AddComponent<BoxCollider2D>(BoxCollider2DDef{
        .size = o.size, .isTrigger = o.trigger, .material = o.material, .density = o.density});
  }
  for (const std::string& b : o.behaviours) {
    if (b == "Ball") object->AddComponent<BrainPhysics_Ball>();
    if (b == "LavaFloor") object->AddComponent<BrainPhysics_LavaFloor>();
    if (b == "Bucket") object->AddComponent<BrainPhysics_Bucket>()->TagShape = o.tagShape;
  }
  // A bucket gets its component even when the file does not list "Bucket"; the lookup prevents a
  // second one when it does.
  if (o.kind == "bucket" && !object->GetComponent<BrainPhysics_Bucket>()) {
    object->AddComponent<BrainPhysics_Bucket>()->TagShape = o.tagShape;
  }
  for (const LevelObjectData& child : o.children) Build(child, object);
  return object;
}

}  // namespace

std::optional<LevelTemplate> ParseLevelTemplate(const std::string& text, std::string* error) {
  // The last argument turns off the library's exceptions for bad syntax, which comes back as a
  // discarded value instead. FieldError then covers only well-formed JSON with wrong content.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return ParseLevel(j);
  } catch (const FieldError& e) {
    if (error) *error = e.message;
    return std::nullopt;
  }
}

std::optional<LevelTemplate> ReadLevelTemplate(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseLevelTemplate(text.str(), error);
}

// Reads `level` without changing it, so one template can be built any number of times. The model
// is filled before the first object is built.
GameObject* InstantiateLevel(const LevelTemplate& level) {
  GameObject* root = GameObject::Create("Level");
  auto* model = root->AddComponent<LevelModel>();
  model->hints = level.hints;
  model->IsEnablePhysicBeforeDraw = level.IsEnablePhysicBeforeDraw;
  model->IsEnableFloor = level.IsEnableFloor;
  model->goalTime = level.goalTime;
  model->missionType = level.missionType;
  for (const LevelObjectData& o : level.objects) Build(o, root);
  return root;
}

}  // namespace GameBrainPhysics
