#pragma once
// The persistent key-value preferences store: one SQLite file, one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT CHECK(kind IN ('int','float','text')), value)
// Each key holds one int, float or text. Every set is its own committed transaction (WAL
// journal), so a value whose set has returned survives a crash of the process.
//
// Not thread-safe: use one store from one thread (the game uses it from the main thread).
// Failures are logged and never thrown: a failed set keeps the previous value, a failed get
// reads as the default.

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class PrefsStore {
 public:
  // Opens or creates the store file. A file SQLite reports as corrupt or not a database, or
  // one with another schema, is renamed to "<path>.corrupt-<unix time>" (with its -wal and
  // -shm) and a fresh file is used. A healthy file that cannot be written (read-only, no
  // permission) is copied into an in-memory store and left as it is. Whatever else fails, the
  // result is an empty in-memory store. Every fallback logs an error line. Never returns null.
  static std::unique_ptr<PrefsStore> Open(const std::string& path);
  // A store that lives in memory only (tests, tools, fallback).
  static std::unique_ptr<PrefsStore> OpenInMemory();

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Reads give the default when the key is absent or holds a value of another kind.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // Writes replace whatever the key held, whatever its kind, and are committed on return.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Whether any value, of any kind, is stored under the key.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The file behind the store; empty for an in-memory store.
  const std::string& Path() const { return _path; }
  bool IsInMemory() const { return _path.empty(); }

 private:
  enum class Kind { Int, Float, Text };

  PrefsStore(sqlite3* db, std::string path);
  // Opens the file and checks it; null with a reason in *error (and *damaged set when the file
  // itself is bad rather than merely unreachable).
  static std::unique_ptr<PrefsStore> TryOpen(const std::string& path, std::string* error,
                                             bool* damaged);
  // An in-memory store holding the rows of the file, which is only read; null with a reason
  // (and *damaged) when it cannot be read.
  static std::unique_ptr<PrefsStore> CopyIntoMemory(const std::string& path, std::string* error,
                                                    bool* damaged);
  bool Prepare(std::string* error);
  // Steps the value lookup for key; true with the row ready when the key holds `kind`.
  bool Lookup(std::string_view key, Kind kind) const;
  // Binds key and kind to the set statement (its value is already bound) and commits it.
  void Write(std::string_view key, Kind kind);
  void Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
  void LogFailure(std::string_view what, std::string_view key) const;

  sqlite3* _db = nullptr;
  std::string _path;
  // Prepared once, reset after each use.
  sqlite3_stmt* _get = nullptr;
  sqlite3_stmt* _set = nullptr;
  sqlite3_stmt* _has = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
};
