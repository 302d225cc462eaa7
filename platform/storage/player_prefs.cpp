/*
 * Forwards each preference call to one process-wide store, held in a single static pointer that
 * Open and Close replace and Store fills on demand.
 */
#include "platform/storage/player_prefs.h"

#include <memory>

#include "platform/storage/prefs_store.h"

namespace {

std::unique_ptr<PrefsStore>& Current() {
  // Built on the first call, so use from another file's static initialiser still finds it
  // constructed.
  static std::unique_ptr<PrefsStore> store;
  return store;
}

}  // namespace

void PlayerPrefs::Open(const std::string& path) {
  // Close first so reopening the same file never has two connections on it.
  Current().reset();
  Current() = PrefsStore::Open(path);
}

void PlayerPrefs::Close() {
  Current().reset();
}

// The reference dies with the store at the next Open or Close, so fetch it again rather than keep
// it.
PrefsStore& PlayerPrefs::Store() {
  std::unique_ptr<PrefsStore>& store = Current();
  // store refers to the shared pointer itself, so the in-memory store made here stays current and
  // later reads see earlier sets.
  if (!store) store = PrefsStore::OpenInMemory();
  return *store;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
  Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
  return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  Store().DeleteAll();
}
