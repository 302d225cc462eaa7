/*
 * The constructor binds a socket and starts one thread, which accepts a client, reads a request,
 * stores it and sends the answer set at that moment. The test changes the answer and reads the
 * stored requests from its own thread, so both go through one mutex. The destructor wakes the
 * thread out of its wait for a client and joins it.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: answers every request with the current
// canned answer and records what it was asked. One connection at a time, closed after each
// answer. Header-only so each test program can use it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
  };

  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so test programs running side by side do not
    // collide; getsockname below reads back which one it was.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(listener_, 16);
    socklen_t length = sizeof(address);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Serve uses the listening socket at once. A client that connects
    // earlier waits in the listen backlog.
    thread_ = std::thread([this] { Serve(); });
  }

  ~LoopbackHttpServer() {
    // Set before the shutdown makes accept fail, so that Serve finds the flag raised and returns
    // instead of trying again; join relies on that.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }

  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  void SetAnswer(Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_ = std::move(answer);
  }
  void SetAnswer(int status, std::string body) { SetAnswer(Answer{status, std::move(body)}); }

  // Returns a copy, so the caller can walk it while the server thread goes on appending.
  std::vector<Request> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  size_t RequestCount() const { return Requests().size(); }

 private:
  static const char* Reason(int status) {
    switch (status) {
      case 200:
        return "OK";
      case 204:
        return "No Content";
      case 404:
        return "Not Found";
      case 500:
        return "Internal Server Error";
      default:
        return "Status";
    }
  }

  void Serve() {
    while (!stopping_) {
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) {
        if (stopping_) return;
        continue;
      }
      Handle(client);
      ::close(client);
    }
  }

  void Handle(int client) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    // The headers may arrive in several pieces, so reading goes on until the blank line that ends
    // them. A client that closes before it is neither recorded nor answered.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
      ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
      if (n <= 0) return;
      data.append(buffer, static_cast<size_t>(n));
    }
    Request request;
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    size_t space1 = first.find(' ');
    size_t space2 = first.find(' ', space1 + 1);
    request.method = first.substr(0, space1);
    request.target = first.substr(space1 + 1, space2 - space1 - 1);
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
      size_t end = head.find("\r\n", pos);
      if (end == std::string::npos) end = head.size();
      std::string line = head.substr(pos, end - pos);
      size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t valueStart = line.find_first_not_of(' ', colon + 1);
        // "Content-Length: 5" is stored as "content-length" with "5"; a header sent twice keeps
        // its last value.
        request.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
      }
      pos = end + 2;
    }
    size_t contentLength = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
      contentLength = std::stoul(it->second);
    }
    // The last recv may have brought the start of the body along with the headers. With a length
    // of 10 and 4 bytes already here, the loop below waits for 6 more.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < contentLength) {
      ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
      if (n <= 0) break;
      request.body.append(buffer, static_cast<size_t>(n));
    }
    Answer answer;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Recorded before the response goes out, so a client that has its answer will find its
      // request in Requests().
      requests_.push_back(request);
      answer = answer_;
    }
    std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                           Reason(answer.status) + "\r\nConnection: close\r\n";
    // A 204 response has no body, so it ends right after the headers without a length.
    if (answer.status != 204) {
      response += "Content-Type: " + answer.contentType +
                  "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n\r\n" +
                  answer.body;
    } else {
      response += "\r\n";
    }
    size_t sent = 0;
    while (sent < response.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into
      // an error return instead of a SIGPIPE that would end the test program.
      ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  Answer answer_;
  std::vector<Request> requests_;
};
