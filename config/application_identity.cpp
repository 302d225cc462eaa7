/*
 * Looks up string members of the configuration's "Application" section afresh on each call; a
 * missing section, a missing member or one that is not a string gives an empty string.
 */
#include "config/application_identity.h"

#include "platform/application.h"

namespace {
std::string Member(const char* name) {
  const auto& config = Application::Config();
  auto section = config.find("Application");
  if (section == config.end() || !section->is_object()) return {};
  auto value = section->find(name);
  if (value == section->end() || !value->is_string()) return {};
  return value->get<std::string>();
}
}  // namespace

std::string ApplicationIdentity::Identifier() {
  return Member("identifier");
}
std::string ApplicationIdentity::Version() {
  return Member("version");
}
