#include "core/singleton.h"

#include <gtest/gtest.h>

namespace {
struct Counter : Singleton<Counter> {
  int value = 0;
};
}  // namespace

TEST(Singleton, SameObjectOnEveryCallUntilReset) {
  Counter* first = Counter::Instance();
  first->value = 7;
  EXPECT_EQ(Counter::Instance(), first);
  EXPECT_EQ(Counter::Instance()->value, 7);
  ResetPlainSingletons();
  EXPECT_EQ(Counter::Instance()->value, 0);
}
