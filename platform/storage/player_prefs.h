#pragma once
// The engine's preferences, as all game code reaches them: a class-wide facade over one
// PrefsStore. Until Open is called (and again after Close) it works on an empty in-memory
// store, so code and tests run without a file.
//
// Main thread only: there is no lock, and the store underneath is not shared between threads.

#include <string>
#include <string_view>

class PrefsStore;

class PlayerPrefs {
 public:
  // Makes the store file at path the current store (see PrefsStore::Open for a damaged file).
  // The store open before is closed first.
  static void Open(const std::string& path);
  // Closes the current store; later calls work on a fresh in-memory store.
  static void Close();

  // Reads give the default when the key is absent or holds a value of another kind.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // Writes are committed to the file before they return.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // The current store (tools and tests that need its file name).
  static PrefsStore& Store();
};
