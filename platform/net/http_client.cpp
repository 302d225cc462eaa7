/*
 * Runs HTTP requests in the background on one curl multi handle, without threads of its own. Get
 * and PostForm go through Start, which sets up a Transfer and returns an id at once; Poll moves
 * the transfers along, turns finished ones into responses and runs their callbacks. While an
 * engine exists, a pump component calls Poll each frame; otherwise the caller has to. The shared
 * State has no lock, so calls belong on one thread.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <memory>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace {

// Long enough that a loopback or nearby answer lands within a few frames of a fast
// headless loop, short enough not to cost a paced frame anything noticeable.
constexpr int kFrameWaitMilliseconds = 1;
// A long because curl_easy_setopt is variadic and reads this option as one; a plain int would be
// passed wrongly.
constexpr long kMaxRedirects = 5;

// Lives on the heap and stays at one address, because curl holds pointers to it, to its
// errorBuffer and to its postFields until the handle is cleaned up. It has no destructor that
// frees easy, so Release has to come before it is dropped.
struct Transfer {
  int id = 0;
  CURL* easy = nullptr;
  HttpClient::Callback onDone;
  std::string body;
  std::string postFields;
  size_t maxBytes = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// A result waiting to be handed out at the next poll.
struct Ready {
  int id = 0;
  HttpClient::Callback onDone;
  HttpResponse response;
};

// An id is in transfers while curl works on it, or in ready when it failed before starting. Both
// draw from nextId, so ids do not clash.
struct State {
  CURLM* multi = nullptr;
  std::map<int, std::unique_ptr<Transfer>> transfers;
  std::vector<Ready> ready;
  int nextId = 1;
};

State& GetState() {
  static State state;
  return state;
}

// Polls the transfers each frame. Lives in the persistent scene while the engine runs; when
// the engine goes away so do the transfers, whose callbacks may point into its objects.
class HttpClientPump : public Component {
 public:
  static inline Handle<HttpClientPump> current;

 protected:
  void Awake() override { SceneManager::DontDestroyOnLoad(gameObject()); }
  void Update() override { HttpClient::Poll(kFrameWaitMilliseconds); }
  void OnDestroy() override {
    // Only the current pump cancels, so destroying a stray one leaves running requests alone.
    if (current == this) HttpClient::CancelAll();
  }
};

// Cheap to call for each request: it does nothing while a pump lives, and makes a new one once the
// handle has gone empty after an engine restart.
void EnsurePump() {
  if (HttpClientPump::current || !Engine::Exists()) return;
  GameObject* object = GameObject::Create("HttpClientPump");
  HttpClientPump::current = object->AddComponent<HttpClientPump>();
}

// Created on first use. If curl_multi_init fails, the pointer stays null, the request ends in Fail
// and the next one tries again.
CURLM* Multi() {
  State& state = GetState();
  if (!state.multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state.multi = curl_multi_init();
  }
  return state.multi;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Checked before appending, so the body never exceeds maxBytes. With a limit of 1000 and 900
  // bytes stored, a chunk of 200 is refused whole.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Reports the error through the next Poll rather than calling onDone here, so a caller always has
// the id before its callback runs.
int Fail(const std::string& error, HttpClient::Callback onDone) {
  State& state = GetState();
  HttpResponse response;
  response.error = error;
  response.isNetworkError = true;
  int id = state.nextId++;
  state.ready.push_back(Ready{id, std::move(onDone), std::move(response)});
  EnsurePump();
  return id;
}

bool IsHttps(const std::string& url) {
  static constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  }
  return true;
}

int Start(const std::string& url, const std::string* postFields, HttpClient::Callback onDone,
          const HttpRequestOptions& options) {
  if (url.empty()) return Fail("no URL given", std::move(onDone));
  CURLM* multi = Multi();
  CURL* easy = multi ? curl_easy_init() : nullptr;
  if (!easy) return Fail("cannot start an HTTP transfer", std::move(onDone));

  State& state = GetState();
  auto transfer = std::make_unique<Transfer>();
  transfer->id = state.nextId++;
  transfer->easy = easy;
  transfer->onDone = std::move(onDone);
  transfer->maxBytes = options.maxResponseBytes;

  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect must not drop an encrypted request into plain text.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // These two check the certificate chain and that the certificate matches the host name; an https
  // request needs both to know whom it talks to.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caBundlePath.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, options.caBundlePath.c_str());
  }
  // Keeps curl from using signals for its timeouts, which could disturb other threads of the
  // program.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, options.timeoutSeconds);
  // Stops early when the server announces too large a size; WriteBody catches answers that give no
  // size beforehand.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(options.maxResponseBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "puzzle-trio");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (postFields) {
    // curl does not copy the POSTFIELDS data, so the body is first copied into the transfer, which
    // outlives the caller's string.
    transfer->postFields = *postFields;
    // a form body: curl sends it as application/x-www-form-urlencoded
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postFields.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer->postFields.size()));
  }
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
    // The handle never joined the multi handle, so it is cleaned up directly instead of through
    // Release. Fail then gives the request a fresh id.
    curl_easy_cleanup(easy);
    return Fail("cannot start an HTTP transfer", std::move(transfer->onDone));
  }
  int id = transfer->id;
  state.transfers.emplace(id, std::move(transfer));
  EnsurePump();
  return id;
}

// The handle has to leave the multi handle before it is cleaned up, the order curl requires.
void Release(Transfer& transfer) {
  curl_multi_remove_handle(GetState().multi, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.easy = nullptr;
}

// Has to run before Release, as it still asks the easy handle for the status. A network error
// clears status and body, while an HTTP error keeps both: a 404 arrives with its page and the text
// "HTTP error 404".
HttpResponse Finish(Transfer& transfer, CURLcode code) {
  HttpResponse response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  // Tested first because a refusal by WriteBody reaches here as a plain write error, which would
  // hide the real cause.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.isNetworkError = true;
    response.error = "response larger than " + std::to_string(transfer.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    response.isNetworkError = true;
    response.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
  } else if (response.status >= 400) {
    response.isHttpError = true;
    response.error = "HTTP error " + std::to_string(response.status);
  }
  if (response.isNetworkError) response.status = 0;
  if (!response.isNetworkError) response.body = std::move(transfer.body);
  return response;
}

}  // namespace

int HttpClient::Get(const std::string& url, Callback onDone, HttpRequestOptions options) {
  return Start(url, nullptr, std::move(onDone), options);
}

int HttpClient::PostForm(const std::string& url, const FormFields& fields, Callback onDone,
                         HttpRequestOptions options) {
  std::string body = EncodeForm(fields);
  return Start(url, &body, std::move(onDone), options);
}

// The id may be waiting in ready or still running, so both places are searched. The callback is
// dropped without being called, and an unknown id does nothing.
void HttpClient::Cancel(int id) {
  State& state = GetState();
  std::erase_if(state.ready, [id](const Ready& r) { return r.id == id; });
  auto it = state.transfers.find(id);
  if (it == state.transfers.end()) return;
  Release(*it->second);
  state.transfers.erase(it);
}

// Keeps the multi handle, so new requests can start right after.
void HttpClient::CancelAll() {
  State& state = GetState();
  state.ready.clear();
  for (auto& [id, transfer] : state.transfers) Release(*transfer);
  state.transfers.clear();
}

void HttpClient::Poll(int waitMilliseconds) {
  State& state = GetState();
  std::vector<Ready> done;
  // Taking the list first means failures added by callbacks below wait for the next Poll, so a
  // callback that retries a bad request at once cannot loop here.
  done.swap(state.ready);
  if (state.multi && !state.transfers.empty()) {
    int running = 0;
    curl_multi_perform(state.multi, &running);
    // Waits only while something is still running, and returns sooner if there is activity; the
    // second perform then handles what arrived.
    if (running > 0 && waitMilliseconds > 0) {
      curl_multi_poll(state.multi, nullptr, 0, waitMilliseconds, nullptr);
      curl_multi_perform(state.multi, &running);
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (!transfer) continue;
      HttpResponse response = Finish(*transfer, message->data.result);
      int id = transfer->id;
      // Moved out because erasing the transfer destroys it, and the callback has to survive until
      // the loop below.
      Callback onDone = std::move(transfer->onDone);
      Release(*transfer);
      state.transfers.erase(id);  // `message` and `transfer` are gone from here
      done.push_back(Ready{id, std::move(onDone), std::move(response)});
    }
  }
  // Callbacks last: they may start or cancel requests.
  for (Ready& r : done) {
    if (r.onDone) r.onDone(r.response);
  }
}

// Includes requests that failed to start and still await their callback.
size_t HttpClient::PendingCount() {
  State& state = GetState();
  return state.transfers.size() + state.ready.size();
}

// Encodes names and values byte by byte: the field q with value "a b&c" becomes q=a+b%26c. Bytes
// above 127 are escaped one at a time, so a UTF-8 character gives several escapes.
std::string HttpClient::EncodeForm(const FormFields& fields) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  auto encode = [](std::string& out, const std::string& text) {
    // Read as unsigned so that c >> 4 stays within 0 to 15 and indexes kHex correctly.
    for (unsigned char c : text) {
      bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
      if (unreserved) {
        out.push_back(static_cast<char>(c));
      } else if (c == ' ') {
        out.push_back('+');
      } else {
        out.push_back('%');
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
      }
    }
  };
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each field writes at least "=", so out is empty only before the first one.
    if (!out.empty()) out.push_back('&');
    encode(out, name);
    out.push_back('=');
    encode(out, value);
  }
  return out;
}
