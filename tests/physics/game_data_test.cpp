/*
 * Checks the conversion between GameData and its object graph in memory, without files or the C#
 * peer. A small valid record is turned into a graph with ToNrbf, then read back with FromNrbf
 * either untouched or after one part has been spoiled. Spoiled graphs must be refused with an
 * error text, while null lists are accepted as empty. Graph nodes are shared through pointers, so
 * a test copies each node on the way to the part it changes. The star total is checked separately,
 * on records filled in directly.
 */
#include "games/physics/game_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "platform/storage/nrbf_list.h"

namespace GameBrainPhysics {
namespace {

GameData Sample() {
  GameData data;
  data.levelItems = {{0, 3}, {1, 1}, {2, 0}};
  data.levelPages = {{true, 0}, {false, 25}};
  return data;
}

// A shallow copy, so a test can spoil one part of an otherwise valid graph.
NrbfObjectPtr Copy(const NrbfValue& v) {
  // Only this node's own fields are duplicated; nested lists, arrays and class descriptions are
  // still shared with the source. The value must hold an object, since the result is dereferenced
  // unchecked.
  return std::make_shared<NrbfObject>(*v.Object());
}

std::optional<GameData> Parse(const NrbfValue& graph, std::string* error) {
  return GameData::FromNrbf(graph, error);
}

TEST(GameData, GraphRoundTripsTheRecord) {
  std::string error;
  std::optional<GameData> back = Parse(Sample().ToNrbf(), &error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->levelItems.size(), 3u);
  EXPECT_EQ(back->levelItems[0].stars, 3);
  EXPECT_EQ(back->levelItems[2].Index, 2);
  ASSERT_EQ(back->levelPages.size(), 2u);
  EXPECT_TRUE(back->levelPages[0].IsUnlocked);
  EXPECT_EQ(back->levelPages[1].RequireStars, 25);
}

TEST(GameData, NullListsReadAsEmpty) {
  NrbfObjectPtr root = Copy(Sample().ToNrbf());
  // Values follow member order: slot 0 is levelItems, slot 1 is levelPages. A default NrbfValue
  // stands for null.
  root->values = {NrbfValue(), NrbfValue()};
  std::string error;
  std::optional<GameData> back = Parse(root, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_TRUE(back->levelItems.empty());
  EXPECT_TRUE(back->levelPages.empty());
}

TEST(GameData, RefusesGraphsOfAnotherShape) {
  using Spoil = std::function<void(NrbfObjectPtr root)>;
  // Detaches the item list from the original graph and hooks the copy into root, so the caller can
  // edit it. In a list, values[0] is the element array and values[1] the size.
  auto items = [](const NrbfObjectPtr& root) {
    NrbfObjectPtr list = Copy(root->values[0]);
    root->values[0] = list;
    return list;
  };
  struct Case {
    const char* name;
    Spoil spoil;
  } cases[] = {
      {"root_class",
       [](NrbfObjectPtr root) {
         // The class description is held by pointer, so it is copied before the rename instead of
         // being changed for every holder.
         auto type = std::make_shared<NrbfClass>(*root->type);
         type->name = "Settings";
         root->type = type;
       }},
      {"list_of_pages_as_items", [](NrbfObjectPtr root) { root->values[0] = root->values[1]; }},
      {"size_past_capacity", [&](NrbfObjectPtr root) { items(root)->values[1] = int32_t{5}; }},
      {"negative_size", [&](NrbfObjectPtr root) { items(root)->values[1] = int32_t{-1}; }},
      {"size_of_other_type", [&](NrbfObjectPtr root) { items(root)->values[1] = int64_t{2}; }},
      {"items_not_an_array", [&](NrbfObjectPtr root) { items(root)->values[0] = "x"; }},
      {"null_element",
       [&](NrbfObjectPtr root) {
         NrbfObjectPtr list = items(root);
         auto array = std::make_shared<NrbfArray>(*list->values[0].Array());
         // Index 1 lies inside the size of 3, so this null replaces a real element and is not a
         // spare slot.
         array->elements[1] = NrbfValue();
         list->values[0] = array;
       }},
      {"stars_as_string",
       [&](NrbfObjectPtr root) {
         NrbfObjectPtr list = items(root);
         auto array = std::make_shared<NrbfArray>(*list->values[0].Array());
         // Changing one field three levels down takes a copy of the list, the array and the item,
         // each put back into its parent.
         NrbfObjectPtr item = Copy(array->elements[0]);
         item->values[1] = "3";
         array->elements[0] = item;
         list->values[0] = array;
       }},
      {"missing_member",
       [](NrbfObjectPtr root) {
         auto type = std::make_shared<NrbfClass>(*root->type);
         // The member and its value are dropped together, so the counts still agree and the absent
         // member is the only thing wrong.
         type->members.pop_back();
         root->type = type;
         root->values.pop_back();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh graph, so one spoiled part cannot hide another.
    NrbfObjectPtr root = Copy(Sample().ToNrbf());
    c.spoil(root);
    std::string error;
    EXPECT_FALSE(Parse(root, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(GameData, TotalStarsSumsStoredValuesWithoutOverflow) {
  GameData data;
  data.levelItems = {{0, 3}, {1, 2}, {2, -1}};
  EXPECT_EQ(data.TotalStars(), 4);
  // The true sum is 4294967294, beyond int, and the total must stop at INT_MAX instead of wrapping
  // to -2.
  data.levelItems = {{0, INT_MAX}, {1, INT_MAX}};
  EXPECT_EQ(data.TotalStars(), INT_MAX);
}

}  // namespace
}  // namespace GameBrainPhysics
