#pragma once
// The application as the platform reports it: the package identifier and version string
// (the "Application" member of the application configuration), and opening an address or
// the application's page in the platform's store.

#include <string>
#include <vector>

class AppInfo {
 public:
  static std::string Identifier();
  static std::string Version();

  // The store page of this application.
  static std::string StorePageAddress();
  // Hands the address to the system's opener (desktop: xdg-open, started directly without a
  // shell); while recording (headless runs, tests) it is only recorded. Returns whether it
  // was handed over or recorded.
  static bool OpenAddress(const std::string& address);
  static bool OpenStorePage() { return OpenAddress(StorePageAddress()); }

  static void SetRecordOnly(bool recordOnly);
  // Every address asked for during this run, oldest first.
  static const std::vector<std::string>& OpenedAddresses();
  static void ClearOpenedAddresses();
};
