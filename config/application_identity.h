#pragma once
// The application's package identifier and version string, as the platform reports them: the
// "Application" member of the application configuration.

#include <string>

class ApplicationIdentity {
 public:
  static std::string Identifier();
  static std::string Version();
};
