/*
 * Runs a small HTTP server on the loopback address that handles one client at a time. For each
 * connection it reads a whole request under a time and size limit, passes the method and target to
 * the caller's function, sends back the answer and closes the connection. A request that does not
 * arrive whole gets no answer. The body is read but not handed on.
 */
#include "tools/cli/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Limits the reading of a request as a whole and, separately, each blocking send. The send limit
// is cut to whole seconds, so a value under 1000 would become zero, which means no limit.
constexpr int kRequestMilliseconds = 2000;
// 1048576 bytes, counted over head and body together.
constexpr size_t kMaxRequestBytes = size_t{1} << 20;

// Reads one request (head and body) so the client sees its whole request taken; none when
// it does not come whole in time.
std::optional<LoopbackRequest> ReadRequest(int client) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestMilliseconds);
  std::string data;
  char buffer[4096];
  // Waits only for the time left until the one deadline, so a client sending a byte at a time
  // cannot stretch it. Timeout, closed connection, error and too much data all give false.
  auto receive = [&]() -> bool {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{client, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
    if (n <= 0 || data.size() + static_cast<size_t>(n) > kMaxRequestBytes) return false;
    data.append(buffer, static_cast<size_t>(n));
    return true;
  };
  size_t headEnd;
  // The search runs again over all the data after each piece, since the blank line that ends the
  // head may be split between two of them.
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    if (!receive()) return std::nullopt;
  }
  size_t length = 0;
  std::string head = data.substr(0, headEnd);
  // Header names are case-insensitive, so a lowercase copy is searched; the method and target are
  // later taken from the untouched data.
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (size_t at = head.find("content-length:"); at != std::string::npos) {
    // 15 is the length of "content-length:", and strtoul skips the blanks before the number.
    // Without the header the length stays 0 and no body is awaited.
    length = std::strtoul(head.c_str() + at + 15, nullptr, 10);
  }
  // The 4 is the blank line's own "\r\n\r\n". With the head ending at 14 and 18 bytes received, 18
  // - 14 - 4 = 0 body bytes are in.
  while (data.size() - headEnd - 4 < length) {
    if (!receive()) return std::nullopt;
  }
  LoopbackRequest request;
  size_t space = data.find(' ');
  // A first line without a space still counts as a request, with its method and target not filled
  // in.
  if (space == std::string::npos || space > headEnd) return request;
  request.method = data.substr(0, space);
  // The search always finds something, because the head itself is followed by a carriage return.
  size_t end = data.find_first_of(" \r", space + 1);
  request.target = data.substr(space + 1, end - space - 1);
  return request;
}

void Send(int client, const LoopbackAnswer& answer) {
  // a client that stops reading cannot hold the answer up either
  timeval sendLimit{kRequestMilliseconds / 1000, 0};
  ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof(sendLimit));
  std::string response = "HTTP/1.1 " + answer.status + "\r\nContent-Type: " + answer.contentType +
                         "\r\nConnection: close\r\n"
                         "Content-Length: " +
                         std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body;
  size_t sent = 0;
  while (sent < response.size()) {
    // One call may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
    // connection into an error return instead of a signal that would end the tool.
    ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

// Returns only when the listener cannot be set up, with the error text; once listening, it loops
// until the process is stopped.
std::string ServeOnLoopback(int port, const std::string& what,
                            const std::function<LoopbackAnswer(const LoopbackRequest&)>& answer) {
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from outside
  address.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t size = sizeof(address);
  // The bound address is read back into the same struct because port 0 lets the system choose; the
  // line printed below then shows the real port.
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener, 8) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (listener >= 0) ::close(listener);
    return "cannot listen on 127.0.0.1:" + std::to_string(port);
  }
  std::fprintf(stderr, "serving %s on http://127.0.0.1:%d/ (Ctrl-C stops)\n", what.c_str(),
               ntohs(address.sin_port));
  for (;;) {
    int client = ::accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    std::optional<LoopbackRequest> request = ReadRequest(client);
    if (!request) {
      std::fprintf(stderr, "dropped a request that did not arrive whole in time\n");
    } else {
      Send(client, answer(*request));
    }
    ::close(client);
  }
}
