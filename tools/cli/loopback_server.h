#pragma once
// The small HTTP server behind the tool's serve commands: 127.0.0.1 only, one client at a
// time. A request must arrive whole (head and body) within two seconds and 1 MiB, and an
// answer that cannot be sent within two seconds is dropped, so a stuck or endless client
// cannot hold the others up.

#include <functional>
#include <string>

struct LoopbackRequest {
  std::string method;  // "GET", "POST", ...
  std::string target;  // as sent: "/name?query"
};

struct LoopbackAnswer {
  std::string status = "200 OK";
  std::string contentType = "text/plain";
  std::string body;
};

// Listens on `port` (0: a free one), says on stderr that `what` is served there, and answers
// every request with `answer` until the process ends. Returns only when it cannot listen,
// with the line to report.
std::string ServeOnLoopback(int port, const std::string& what,
                            const std::function<LoopbackAnswer(const LoopbackRequest&)>& answer);
