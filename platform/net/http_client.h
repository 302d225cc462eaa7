#pragma once
// HTTP GET and URL-encoded form POST. Transfers run inside the main thread: the engine polls
// them once per frame (a small persistent object does it while any is in flight) and each
// result is handed to its callback there, never from another thread and never from inside
// the call that started the request.
//
// TLS certificates and host names are always verified; only http and https are spoken, and
// a redirect of an https request must stay on https.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct HttpResponse {
  long status = 0;  // 0 when no answer came
  std::string body;
  // Empty on success; otherwise one line: the network failure, or the HTTP error status.
  std::string error;
  bool isNetworkError = false;  // no usable answer (connection, TLS, timeout, size cap)
  bool isHttpError = false;     // an answer with status 400 or above
};

struct HttpRequestOptions {
  long connectTimeoutSeconds = 15;
  // Whole transfer; 0 leaves it unbounded (large downloads set their own).
  long timeoutSeconds = 60;
  // Larger answers are cut off and reported as a network error.
  size_t maxResponseBytes = size_t{8} << 20;
  // PEM certificates to trust instead of the system's (a private endpoint); empty: the system's.
  std::string caBundlePath;
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  using FormFields = std::vector<std::pair<std::string, std::string>>;

  // Start a request; the returned id (> 0) can cancel it. A request that cannot even start
  // (empty or unusable address) still reports its error through the callback, a frame later.
  static int Get(const std::string& url, Callback onDone, HttpRequestOptions options = {});
  // Body: the fields as application/x-www-form-urlencoded.
  static int PostForm(const std::string& url, const FormFields& fields, Callback onDone,
                      HttpRequestOptions options = {});
  // Drops a request; its callback is never called.
  static void Cancel(int id);
  static void CancelAll();

  // Advances every transfer and runs the callbacks of those that ended. Waits at most
  // `waitMilliseconds` for network activity while something is in flight. Main thread only.
  static void Poll(int waitMilliseconds = 0);
  static size_t PendingCount();

  // "a=1&b=x+y": unreserved characters kept, space as '+', everything else %XX.
  static std::string EncodeForm(const FormFields& fields);
};
