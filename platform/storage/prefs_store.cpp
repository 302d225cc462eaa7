#include "platform/storage/prefs_store.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "kind TEXT CHECK(kind IN ('int','float','text')), value)";

// A store file travels with these companions; a stale -wal left beside a fresh file would be
// replayed into it, so they move together.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

// Resets a statement when leaving scope, so an early return never leaves it mid-step.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() { sqlite3_reset(statement); }
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL, not an empty text.
  sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

const char* KindName(int kind) {
  static constexpr const char* kNames[] = {"int", "float", "text"};
  return kNames[kind];
}

// Whether a failure with this code means the file itself is unusable (and so may be moved
// aside). Anything else (read-only, no permission, busy, full) leaves a healthy file that
// must never be moved: it holds the player's coins and levels.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a statement that yields at most one text row; the row's text goes to *result.
int QueryText(sqlite3* db, const char* sql, std::string* result) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (result) *result = text ? text : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

// The prefs table must have exactly our three columns with the key as its primary key.
bool HasExpectedColumns(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &statement, nullptr) != SQLITE_OK) {
    return false;
  }
  struct Column {
    const char* name;
    const char* type;
    int pk;
  };
  static constexpr Column kExpected[] = {{"key", "TEXT", 1}, {"kind", "TEXT", 0}, {"value", "", 0}};
  auto text = [statement](int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return t ? t : "";
  };
  int count = 0;
  bool ok = true;
  while (ok && sqlite3_step(statement) == SQLITE_ROW) {
    ok = count < 3;
    if (!ok) break;
    const Column& want = kExpected[count++];
    ok = sqlite3_stricmp(text(1), want.name) == 0 && sqlite3_stricmp(text(2), want.type) == 0 &&
         sqlite3_column_int(statement, 5) == want.pk;
  }
  sqlite3_finalize(statement);
  return ok && count == 3;
}

// A file name as an SQLite URI: the characters a URI gives a meaning to are escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '?' || c == '#' || c == '%') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(c >> 4) & 0xf];
      uri += kHex[c & 0xf];
    } else {
      uri += c;
    }
  }
  return uri;
}

std::string AsideName(const std::string& path) {
  std::string base =
      path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string aside = base;
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

// Renames the file and its companions; false with the reason when the main file stays.
bool MoveAside(const std::string& path, const std::string& aside, std::string* error) {
  for (const char* suffix : kCompanions) {
    std::error_code ec;
    const std::string from = path + suffix;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, aside + suffix, ec);
    if (ec && *suffix == '\0') {
      *error = ec.message();
      return false;
    }
    // A companion that will not move is removed so a fresh file cannot inherit it.
    if (ec) fs::remove(from, ec);
  }
  return true;
}

}  // namespace

PrefsStore::PrefsStore(sqlite3* db, std::string path) : _db(db), _path(std::move(path)) {}

PrefsStore::~PrefsStore() {
  for (sqlite3_stmt* statement : {_get, _set, _has, _delete, _deleteAll}) {
    sqlite3_finalize(statement);
  }
  sqlite3_close_v2(_db);
}

std::unique_ptr<PrefsStore> PrefsStore::TryOpen(const std::string& path, std::string* error,
                                                bool* damaged) {
  const bool inMemory = path.empty();
  *damaged = false;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(inMemory ? ":memory:" : path.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, std::string reason) -> std::unique_ptr<PrefsStore> {
    *error = std::move(reason);
    *damaged = IsDamage(code);
    sqlite3_close_v2(db);
    return nullptr;
  };
  if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  // A write-protected file opens read-only without complaint; Open copies it into memory.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "file is read-only");
  // Another copy of the program may hold the write lock for a moment.
  sqlite3_busy_timeout(db, 2000);

  if (!inMemory) {
    // WAL makes each commit one append. NORMAL syncs at checkpoints only: every returned set
    // survives a crash of the process, a power loss may drop the latest sets but never damages
    // the file, and no fsync stalls the frame on every coin change.
    rc = QueryText(db, "PRAGMA journal_mode=WAL", nullptr);
    if (rc == SQLITE_OK)
      rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    std::string check;
    rc = QueryText(db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    if (check != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + check);
  }

  rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  if (!HasExpectedColumns(db)) return fail(SQLITE_CORRUPT, "table prefs has another schema");

  std::unique_ptr<PrefsStore> store(new PrefsStore(db, path));
  if (!store->Prepare(error)) {
    *damaged = true;  // our fixed statements fail to compile only against a foreign schema
    return nullptr;   // the store's destructor closes the connection
  }
  return store;
}

bool PrefsStore::Prepare(std::string* error) {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&_get, "SELECT kind, value FROM prefs WHERE key = ?1"},
      {&_set, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&_has, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&_delete, "DELETE FROM prefs WHERE key = ?1"},
      {&_deleteAll, "DELETE FROM prefs"},
  };
  for (const auto& [slot, sql] : statements) {
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr) != SQLITE_OK) {
      *error = sqlite3_errmsg(_db);
      return false;
    }
  }
  return true;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path) {
  std::string error;
  bool damaged = false;
  if (!path.empty()) {
    if (auto store = TryOpen(path, &error, &damaged)) return store;
  } else {
    error = "no file name given";
  }

  std::error_code ec;
  const bool exists = !path.empty() && fs::exists(fs::symlink_status(path, ec));
  if (exists && !damaged) {
    // A healthy file we cannot write: play on with its values, saving nothing over it.
    std::string readError;
    if (auto store = CopyIntoMemory(path, &readError, &damaged)) {
      Log::Error("prefs store " + path + " cannot be written (" + error +
                 "); playing with its values, changes are kept in memory only");
      return store;
    }
    error += "; reading it: " + readError;
  }
  if (exists && damaged) {
    const std::string aside = AsideName(path);
    std::string moveError;
    if (!MoveAside(path, aside, &moveError)) {
      Log::Error("prefs store " + path + " is unusable (" + error +
                 ") and cannot be moved aside (" + moveError +
                 "); preferences are kept in memory only");
      return OpenInMemory();
    }
    Log::Error("prefs store " + path + " is unusable (" + error + "); moved it to " + aside +
               " and started a fresh one");
    if (auto store = TryOpen(path, &error, &damaged)) return store;
  }
  Log::Error("prefs store " + path + " cannot be opened (" + error +
             "); preferences are kept in memory only");
  return OpenInMemory();
}

std::unique_ptr<PrefsStore> PrefsStore::CopyIntoMemory(const std::string& path, std::string* error,
                                                       bool* damaged) {
  *damaged = false;
  // Read-only first, so a -wal beside the file is honoured; immutable when not even the
  // shared-memory file can be made (a write-protected folder).
  const std::string uri = FileUri(path);
  sqlite3* db = nullptr;
  int rc = SQLITE_CANTOPEN;
  for (const std::string& name : {uri, uri + "?immutable=1"}) {
    sqlite3_close_v2(db);
    db = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      std::string check;
      rc = QueryText(db, "PRAGMA quick_check", &check);
      if (rc == SQLITE_OK && check != "ok") rc = SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK || IsDamage(rc)) break;
  }
  if (rc == SQLITE_OK && !HasExpectedColumns(db)) rc = SQLITE_CORRUPT;
  auto store = rc == SQLITE_OK ? OpenInMemory() : nullptr;
  sqlite3_stmt* rows = nullptr;
  if (store) {
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
  }
  while (rc == SQLITE_OK) {
    const int step = sqlite3_step(rows);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) {
      rc = step;
      break;
    }
    ResetOnExit reset{store->_set};
    for (int column = 0; column < 3; ++column) {
      sqlite3_bind_value(store->_set, column + 1, sqlite3_column_value(rows, column));
    }
    if (sqlite3_step(store->_set) != SQLITE_DONE) rc = SQLITE_ERROR;
  }
  sqlite3_finalize(rows);
  if (rc != SQLITE_OK) {
    *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    *damaged = IsDamage(rc);
    store.reset();
  }
  sqlite3_close_v2(db);
  return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
  std::string error;
  bool damaged = false;
  auto store = TryOpen({}, &error, &damaged);
  // Only an exhausted process gets here; nothing sensible is left to fall back to.
  if (!store) Log::Error("in-memory prefs store failed: " + error);
  return store;
}

bool PrefsStore::Lookup(std::string_view key, Kind kind) const {
  BindText(_get, 1, key);
  const int rc = sqlite3_step(_get);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) LogFailure("read", key);
    return false;
  }
  const auto* storedKind = reinterpret_cast<const char*>(sqlite3_column_text(_get, 0));
  if (!storedKind || std::string_view(storedKind) != KindName(static_cast<int>(kind))) return false;
  const int type = sqlite3_column_type(_get, 1);
  switch (kind) {
    case Kind::Int:
      return type == SQLITE_INTEGER;
    case Kind::Float:
      return type == SQLITE_FLOAT || type == SQLITE_INTEGER;
    case Kind::Text:
      return type == SQLITE_TEXT;
  }
  return false;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  ResetOnExit reset{_get};
  if (!Lookup(key, Kind::Int)) return defaultValue;
  const sqlite3_int64 value = sqlite3_column_int64(_get, 1);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  ResetOnExit reset{_get};
  if (!Lookup(key, Kind::Float)) return defaultValue;
  return static_cast<float>(sqlite3_column_double(_get, 1));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  ResetOnExit reset{_get};
  if (!Lookup(key, Kind::Text)) return std::string(defaultValue);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_get, 1));
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(_get, 1)));
}

void PrefsStore::SetInt(std::string_view key, int value) {
  sqlite3_bind_int(_set, 3, value);
  Write(key, Kind::Int);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
  sqlite3_bind_double(_set, 3, value);
  Write(key, Kind::Float);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  BindText(_set, 3, value);
  Write(key, Kind::Text);
}

void PrefsStore::Write(std::string_view key, Kind kind) {
  BindText(_set, 1, key);
  sqlite3_bind_text(_set, 2, KindName(static_cast<int>(kind)), -1, SQLITE_STATIC);
  Run(_set, "write", key);
}

bool PrefsStore::HasKey(std::string_view key) const {
  ResetOnExit reset{_has};
  BindText(_has, 1, key);
  const int rc = sqlite3_step(_has);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key);
  return rc == SQLITE_ROW;
}

void PrefsStore::DeleteKey(std::string_view key) {
  BindText(_delete, 1, key);
  Run(_delete, "delete", key);
}

void PrefsStore::DeleteAll() {
  Run(_deleteAll, "delete all keys", {});
}

void PrefsStore::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  ResetOnExit reset{statement};
  if (sqlite3_step(statement) != SQLITE_DONE) LogFailure(what, key);
}

void PrefsStore::LogFailure(std::string_view what, std::string_view key) const {
  std::string line = "prefs store ";
  line += _path.empty() ? "(memory)" : _path;
  line += ": cannot ";
  line += what;
  if (!key.empty()) {
    line += " \"";
    line += key;
    line += "\"";
  }
  line += ": ";
  line += sqlite3_errmsg(_db);
  Log::Error(line);
}
