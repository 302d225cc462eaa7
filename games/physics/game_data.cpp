/*
 * Converts the progress record to and from its NRBF object graph and sums its stars. Writing
 * builds the level and page lists first, then a root object that holds them. Reading walks the
 * same shape from the root down, checking class names and member types, and gives up at the first
 * mismatch with a text saying where it was. Both directions spell the member names out separately,
 * so a renamed member has to change in both.
 */
#include "games/physics/game_data.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "platform/storage/nrbf_list.h"

namespace GameBrainPhysics {

namespace {

// These names are written into files and compared on loading: after a change, existing progress
// files no longer decode and LoadGameData moves them aside.
constexpr const char* kGameDataClass = "GameData";
constexpr const char* kLevelItemClass = "LevelItem";
constexpr const char* kLevelPageClass = "LevelPage";

std::shared_ptr<const NrbfClass> MakeClass(const char* name, const std::string& library,
                                           std::vector<NrbfMember> members) {
  auto type = std::make_shared<NrbfClass>();
  type->name = name;
  type->library = library;
  type->members = std::move(members);
  return type;
}

// Values are positional: values[i] belongs to the type's members[i], so callers must list them in
// the order given to MakeClass.
NrbfValue MakeObject(const std::shared_ptr<const NrbfClass>& type, std::vector<NrbfValue> values) {
  auto object = std::make_shared<NrbfObject>();
  object->type = type;
  object->values = std::move(values);
  return object;
}

// The object of class `className` in `value`, or nullptr with an error text.
const NrbfObject* ObjectOf(const NrbfValue& value, const char* className, std::string* error) {
  const NrbfObject* object = value.Object();
  // The library name is not compared, which is what lets files naming another library load.
  if (!object || !object->type || object->type->IsSystem() || object->type->name != className) {
    *error = std::string("expected an object of class ") + className;
    return nullptr;
  }
  return object;
}

// An absent member and one of another type fail alike; `out` is written only on success.
template <class T>
bool Member(const NrbfObject& object, const char* name, T* out, std::string* error) {
  const NrbfValue* value = object.Get(name);
  const T* typed = value ? value->As<T>() : nullptr;
  if (!typed) {
    *error = object.type->name + " lacks the member " + name + " of its type";
    return false;
  }
  *out = *typed;
  return true;
}

// A missing list (a null member) reads as an empty one; a null element inside one does not,
// since its position would be lost.
template <class Parse>
bool ReadList(const NrbfObject& root, const char* member, const char* elementClass, Parse parse,
              std::string* error) {
  const NrbfValue* list = root.Get(member);
  // A root without the member at all is refused, unlike one whose member is present but null.
  if (!list) {
    *error = std::string("GameData lacks the member ") + member;
    return false;
  }
  if (list->IsNull()) return true;
  std::vector<NrbfValue> elements;
  if (!NrbfList::Elements(*list, elementClass, &elements, error)) return false;
  for (size_t i = 0; i < elements.size(); ++i) {
    const NrbfObject* element = ObjectOf(elements[i], elementClass, error);
    // ObjectOf or `parse` has already set the error text, and the position is added to it, as in
    // "LevelItem lacks the member stars of its type at levelItems[3]".
    if (!element || !parse(*element)) {
      *error += " at " + std::string(member) + "[" + std::to_string(i) + "]";
      return false;
    }
  }
  return true;
}

}  // namespace

int GameData::TotalStars() const {
  // Summed in 64 bits so that the clamp sees the true total: INT_MAX + 3 comes back as INT_MAX
  // instead of wrapping.
  int64_t total = 0;
  for (const LevelItem& item : levelItems) total += item.Stars();
  return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

NrbfValue GameData::ToNrbf(const std::string& library) const {
  // One class description is shared by all the items, and likewise one by all the pages below.
  auto itemClass = MakeClass(kLevelItemClass, library,
                             {{"Index", NrbfType::Of(NrbfPrimitive::Int32)},
                              {"stars", NrbfType::Of(NrbfPrimitive::Int32)}});
  auto pageClass = MakeClass(kLevelPageClass, library,
                             {{"IsUnlocked", NrbfType::Of(NrbfPrimitive::Boolean)},
                              {"RequireStars", NrbfType::Of(NrbfPrimitive::Int32)}});
  std::vector<NrbfValue> items;
  items.reserve(levelItems.size());
  for (const LevelItem& item : levelItems) {
    items.push_back(MakeObject(itemClass, {int32_t{item.Index}, int32_t{item.stars}}));
  }
  std::vector<NrbfValue> pages;
  pages.reserve(levelPages.size());
  for (const LevelPage& page : levelPages) {
    pages.push_back(MakeObject(pageClass, {page.IsUnlocked, int32_t{page.RequireStars}}));
  }
  // The lists come before the root class because its member types take their class names from the
  // finished list objects.
  NrbfValue itemList = NrbfList::Make(kLevelItemClass, library, std::move(items));
  NrbfValue pageList = NrbfList::Make(kLevelPageClass, library, std::move(pages));
  auto rootClass =
      MakeClass(kGameDataClass, library,
                {{"levelItems", NrbfType::SystemClass(itemList.Object()->type->name)},
                 {"levelPages", NrbfType::SystemClass(pageList.Object()->type->name)}});
  return MakeObject(rootClass, {std::move(itemList), std::move(pageList)});
}

std::optional<GameData> GameData::FromNrbf(const NrbfValue& graph, std::string* error) {
  const NrbfObject* root = ObjectOf(graph, kGameDataClass, error);
  if (!root) return std::nullopt;
  GameData data;
  bool ok = ReadList(
      *root, "levelItems", kLevelItemClass,
      [&](const NrbfObject& o) {
        LevelItem item;
        if (!Member(o, "Index", &item.Index, error) || !Member(o, "stars", &item.stars, error)) {
          return false;
        }
        // Appended only once both members are read, so an item's position in the record equals its
        // position in the file.
        data.levelItems.push_back(item);
        return true;
      },
      error);
  // Pages are not read after a failure in the items, so the error text stays that of the first
  // problem.
  ok = ok && ReadList(
                 *root, "levelPages", kLevelPageClass,
                 [&](const NrbfObject& o) {
                   LevelPage page;
                   if (!Member(o, "IsUnlocked", &page.IsUnlocked, error) ||
                       !Member(o, "RequireStars", &page.RequireStars, error)) {
                     return false;
                   }
                   data.levelPages.push_back(page);
                   return true;
                 },
                 error);
  if (!ok) return std::nullopt;
  return data;
}

}  // namespace GameBrainPhysics
