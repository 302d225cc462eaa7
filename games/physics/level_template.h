#pragma once
// A level as data: the objects of its template (shapes, bodies, materials, tags, names,
// behaviours) and its LevelModel, read from one JSON file of the catalogue. Reading checks
// every field, so a malformed file is an error message, never a half-built level.

#include <optional>
#include <string>
#include <vector>

#include "games/physics/level_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/physics2d/physics_material_2d.h"

namespace GameBrainPhysics {

struct LevelObjectData {
  enum class Shape { None, Circle, Box };
  enum class Body { None, Static, Kinematic, Dynamic };  // None: a bare (fixed) collider

  std::string name = "Object";
  std::string tag;
  std::string kind;  // "bucket" builds the cup and its trigger area from `size`
  Vec2 position{};
  float rotation = 0;  // degrees
  Shape shape = Shape::None;
  float radius = 0.5f;
  Vec2 size{1, 1};
  Body body = Body::None;
  bool trigger = false;
  PhysicsMaterial2D material{};
  float density = 1;
  Vec2 velocity{};
  float angularVelocity = 0;            // degrees per second
  std::vector<std::string> behaviours;  // "Ball", "Bucket", "LavaFloor"
  std::string tagShape = "Shape";
  std::optional<Color> color;
  std::vector<LevelObjectData> children;
};

struct LevelTemplate {
  std::vector<LevelHint> hints;
  bool IsEnablePhysicBeforeDraw = false;
  bool IsEnableFloor = true;
  float goalTime = 0;
  MissionType missionType = MissionType::BallToBucket;
  std::vector<LevelObjectData> objects;
};

// Parses a level file's text; on failure returns none and sets `error`.
std::optional<LevelTemplate> ParseLevelTemplate(const std::string& text, std::string* error);
std::optional<LevelTemplate> ReadLevelTemplate(const std::string& path, std::string* error);

// Builds the live copy: a root object named "Level" with the LevelModel and the objects.
GameObject* InstantiateLevel(const LevelTemplate& level);

}  // namespace GameBrainPhysics
