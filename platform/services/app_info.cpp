#include "platform/services/app_info.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "platform/engine/application.h"
#include "platform/engine/log.h"

extern char** environ;

namespace {

std::string Member(const char* name) {
  const auto& config = Application::Config();
  auto section = config.find("Application");
  if (section == config.end() || !section->is_object()) return {};
  auto value = section->find(name);
  if (value == section->end() || !value->is_string()) return {};
  return value->get<std::string>();
}

bool recordOnly = true;
std::vector<pid_t> openers;  // reaped on later calls, so none lingers as a zombie

std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}

}  // namespace

std::string AppInfo::Identifier() {
  return Member("identifier");
}
std::string AppInfo::Version() {
  return Member("version");
}

std::string AppInfo::StorePageAddress() {
  return "market://details?id=" + Identifier();
}

void AppInfo::SetRecordOnly(bool value) {
  recordOnly = value;
}

const std::vector<std::string>& AppInfo::OpenedAddresses() {
  return Opened();
}
void AppInfo::ClearOpenedAddresses() {
  Opened().clear();
}

namespace {

// "scheme:..." with a letter first: anything else (an option such as "-x", a bare path) is
// not an address this game opens.
bool HasScheme(const std::string& address) {
  size_t colon = address.find(':');
  if (colon == std::string::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(address[0]))) {
    return false;
  }
  for (size_t i = 1; i < colon; ++i) {
    char c = address[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
      return false;
  }
  return true;
}

}  // namespace

bool AppInfo::OpenAddress(const std::string& address) {
  if (!HasScheme(address)) {
    Log::Error("not an address to open: " + address);
    return false;
  }
  Opened().push_back(address);
  Log::Info("open address " + address);
  if (recordOnly) return true;
  // The address is one argument of the opener, never parsed by a shell.
  const char* argv[] = {"xdg-open", address.c_str(), nullptr};
  pid_t pid = 0;
  int rc =
      posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    Log::Error("cannot start xdg-open to open " + address);
    return false;
  }
  openers.push_back(pid);
  std::erase_if(openers, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
  return true;
}
