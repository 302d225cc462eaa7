/*
 * Checks an address, records it, and either logs it or starts xdg-open on it. Open runs IsOpenable
 * first, so a refused address reaches neither the list nor the opener. The switch and the list are
 * process-wide, and the list grows until ClearOpened.
 */
#include "platform/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "platform/log.h"

extern char** environ;

namespace {
bool useSystem = false;
std::vector<std::string>& OpenedList() {
  static std::vector<std::string> opened;
  return opened;
}
}  // namespace

bool AddressOpener::IsOpenable(const std::string& address) {
  // a scheme first (letters, digits, + - .), so the opener never takes it for an option
  size_t colon = address.find(':');
  // Refuses text with no colon, an empty scheme (":x") and a scheme with nothing after it
  // ("http:").
  if (colon == std::string::npos || colon == 0 || address.size() == colon + 1) return false;
  if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    char c = address[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
      return false;
    }
  }
  for (char c : address) {
    if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
  }
  return true;
}

bool AddressOpener::Open(const std::string& address) {
  if (!IsOpenable(address)) {
    Log::Error("cannot open address: " + address);
    return false;
  }
  // Recorded ahead of the start, so an address stays listed even if xdg-open then fails to start.
  OpenedList().push_back(address);
  if (!useSystem) {
    Log::Info("open " + address);
    return true;
  }
  const char* argv[] = {"xdg-open", address.c_str(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ);
  if (error != 0) {
    Log::Error("cannot start xdg-open for " + address);
    return false;
  }
  // reaped aside, so the frame never waits for the opener
  std::thread([pid] {
    // The wait collects the ended child, which would otherwise stay a zombie. Its exit status is
    // dropped, so true from Open means only that the opener started.
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void AddressOpener::UseSystemOpener(bool enable) {
  useSystem = enable;
}

const std::vector<std::string>& AddressOpener::Opened() {
  return OpenedList();
}

void AddressOpener::ClearOpened() {
  OpenedList().clear();
}
