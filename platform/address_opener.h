#pragma once
// Opening an address (a web page, the store's page of the application) with the device's
// handler. On the desktop the system's opener (xdg-open) is started directly, without a
// shell, with the address as its one argument. Until the program asks for the system opener
// (headless runs and tests) addresses are only recorded.

#include <string>
#include <vector>

class AddressOpener {
 public:
  // False (logged) for an address that is not "<scheme>:<rest>" of printable characters, or
  // when the system opener cannot be started.
  static bool Open(const std::string& address);
  // true: hand addresses to the system opener; false: record them only.
  static void UseSystemOpener(bool enable);
  // Addresses accepted during this run, oldest first.
  static const std::vector<std::string>& Opened();
  static void ClearOpened();
  // Whether `address` may be handed to an opener.
  static bool IsOpenable(const std::string& address);
};
