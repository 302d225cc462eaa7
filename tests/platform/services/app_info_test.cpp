/*
 * Passes seven strings to AppInfo::OpenAddress in record-only mode and expects true for the two
 * that start with a scheme led by a letter, then checks that two addresses were recorded.
 */
#include "platform/services/app_info.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"

TEST(AppInfo, OnlyAddressesWithASchemeAreOpened) {
  Log::SetStderr(false);
  AppInfo::SetRecordOnly(true);
  AppInfo::ClearOpenedAddresses();
  struct Case {
    const char* address;
    bool opened;
  };
  for (Case c : {Case{"market://details?id=com.example", true}, {"https://example.org/x", true},
                 {"-n", false}, {"--help", false}, {"/etc/passwd", false}, {"", false},
                 {"1abc:x", false}}) {
    EXPECT_EQ(AppInfo::OpenAddress(c.address), c.opened) << c.address;
  }
  EXPECT_EQ(AppInfo::OpenedAddresses().size(), 2u);
  Log::SetStderr(true);
}
