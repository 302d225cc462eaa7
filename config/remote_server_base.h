#pragma once
// A source of the remote configuration document: fetches it and tells its listeners whether
// a document is available, then serves it as a map from key to value.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/json_record.h"
#include "platform/engine/game_object.h"

class RemoteServerBase : public Component {
 public:
  using FetchDoneListener = std::function<void(bool isSuccess)>;
  using DataMap = std::map<std::string, Json>;

  // Called at the end of every fetch: true when a document is in Data().
  std::vector<FetchDoneListener> OnFetchDone;

  // Starts a fetch; it may end before this returns (a cached document) or frames later.
  virtual void Fetch() = 0;

  // The last document read; absent until the first success.
  const std::optional<DataMap>& Data() const { return data; }
  bool HasKey(const std::string& key) const;
  // The value's text: a string's characters, an object or array as JSON text, a number's
  // digits; empty when the key is absent or its value is null.
  std::string GetData(const std::string& key) const;

 protected:
  void RaiseFetchDone(bool isSuccess);

  std::optional<DataMap> data;
};
