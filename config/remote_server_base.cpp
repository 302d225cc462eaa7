/*
 * Looks up values in the last document kept and tells the listeners, in the order they were added,
 * how a fetch ended.
 */
#include "config/remote_server_base.h"

bool RemoteServerBase::HasKey(const std::string& key) const {
  // A key whose value is null counts as present here, though GetData gives empty text for it.
  return data && data->count(key) > 0;
}

std::string RemoteServerBase::GetData(const std::string& key) const {
  if (!data) return {};
  auto it = data->find(key);
  if (it == data->end() || it->second.is_null()) return {};
  if (it->second.is_string()) return it->second.get<std::string>();
  return it->second.dump();
}

void RemoteServerBase::RaiseFetchDone(bool isSuccess) {
  // a copy: a listener may add another
  std::vector<FetchDoneListener> listeners = OnFetchDone;
  for (auto& listener : listeners) {
    if (listener) listener(isSuccess);
  }
}
