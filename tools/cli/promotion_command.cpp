// `promotion sample FOLDER [--port N] [--portrait]` writes a promotion the game can fetch
// from loopback: the catalogue (with its byte-order mark), the distribution table and the
// resource archive with an icon and an animation. `promotion serve FOLDER [--port N]`
// answers each GET on 127.0.0.1 with the file of that name in the folder.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zip.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gif/gif_writer.h"
#include "tools/cli/command.h"
#include "tools/cli/loopback_server.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBadUsage = 2;

int Fail(const std::string& message) {
  std::fprintf(stderr, "puzzle-trio-tool promotion: %s\n", message.c_str());
  return 1;
}

// Reads the whole file into memory, byte for byte. When the file cannot be opened, out keeps its
// old content.
bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// After a failed open the stream is already in its error state and the write does nothing, so the
// one test at the end covers both steps.
bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A picture of the sample game: a ball over a striped floor, the ball at `phase` of its hop.
RgbaImage Picture(int size, float phase, bool round) {
  RgbaImage image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  float radius = size * 0.16f;
  float cx = size * 0.5f;
  // The height is measured from the bottom edge, which is why the ball test below uses size - y.
  // The ball goes from 0.3 of the picture at phase 0 up to 0.65 at phase 0.5 and is back at phase
  // 1; at size 240 that is 72 to 156 pixels.
  float cy = size * (0.3f + 0.35f * std::fabs(std::sin(phase * 3.14159f)));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      uint8_t* p = &image.pixels[(static_cast<size_t>(y) * size + x) * 4];
      float dx = x - size / 2.0f, dy = y - size / 2.0f;
      bool inside = !round || dx * dx + dy * dy <= size * size / 4.0f;
      bool ball = (x - cx) * (x - cx) + (size - y - cy) * (size - y - cy) <= radius * radius;
      bool floor = y > size * 0.82f;
      uint8_t r = 0x4D, g = 0x8A, b = 0xF0;  // sky blue
      // Stripes are 12 pixels wide and differ only in green. The commas keep all three assignments
      // under the one if, and the ball comes after the floor so that it is drawn over it.
      if (floor) r = 0x34, g = ((x / 12) % 2) ? 0xC1 : 0xA8, b = 0x8A;
      if (ball) r = 0xFF, g = 0x8A, b = 0x4C;
      // With round set, pixels outside the circle keep their colour but become fully transparent.
      p[0] = r, p[1] = g, p[2] = b, p[3] = inside ? 255 : 0;
    }
  }
  return image;
}

bool WritePng(const fs::path& path, const RgbaImage& image) {
  // The surface borrows the pixels instead of copying them, so image has to outlive it, and
  // freeing the surface leaves them alone. SDL_PIXELFORMAT_RGBA32 means the bytes R, G, B, A in
  // memory order on any machine, as Picture writes them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

// libzip reads the added files only in zip_close, so they must stay on disk until then. Each entry
// is stored under its bare file name, without folders.
bool WriteZip(const fs::path& path, const std::vector<fs::path>& files, std::string& error) {
  int code = 0;
  zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    error = "cannot write " + path.string();
    return false;
  }
  for (const fs::path& file : files) {
    zip_source_t* source = zip_source_file(archive, file.string().c_str(), 0, -1);
    if (!source ||
        zip_file_add(archive, file.filename().string().c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      // A successful add hands the source over to the archive; only after a failed one is it still
      // ours to free.
      if (source) zip_source_free(source);
      // The text belongs to the archive, so it is copied into error before zip_discard releases
      // it.
      error = zip_strerror(archive);
      zip_discard(archive);
      return false;
    }
  }
  if (zip_close(archive) != 0) {
    error = zip_strerror(archive);
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    return false;
  }
  return true;
}

// Writes the loose text files first, then the two pictures, and last the archive that packs them.
// The port ends up inside the catalogue's URLs, so a later serve has to use the same one for the
// links to work.
int Sample(const fs::path& folder, int port, bool portrait) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return Fail("cannot make " + folder.string());
  std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
  // ordered_json writes the keys in the order given here, where the plain json type would sort
  // them.
  nlohmann::ordered_json catalogue = {{"urlDistributions", base + "distributions.csv"},
                                      {"GameInformations",
                                       {{"default",
                                         {{"GameName", "Bouncy Ball"},
                                          {"GameUrl", "https://example.com/bouncy-ball"},
                                          {"GameResourceDownloadUrl", base + "file.zip"},
                                          {"IsPotrait", portrait}}}}}};
  std::string table = "GameId,Promotion\r\ndefault,default\r\n";
  fs::path work = folder / "resources";
  fs::create_directories(work, error);
  std::vector<GifWriterFrame> frames;
  // Phases run from 0 to 11/12. Phase 1 would look the same as phase 0, so leaving it out keeps
  // the loop from showing that picture twice.
  for (int i = 0; i < 12; ++i) frames.push_back({Picture(240, i / 12.0f, false), 8});
  std::string gifError;
  if (!WriteFile(folder / "promotion_infor", "\xEF\xBB\xBF" + catalogue.dump(2) + "\n") ||
      !WriteFile(folder / "distributions.csv", table)) {
    return Fail("cannot write into " + folder.string());
  }
  // Phase 0.5 puts the ball at the top of its hop.
  if (!WritePng(work / "icon.png", Picture(256, 0.5f, true))) return Fail(IMG_GetError());
  if (!WriteGif((work / "gif.gif").string(), frames, &gifError)) return Fail(gifError);
  std::string zipError;
  if (!WriteZip(folder / "file.zip", {work / "icon.png", work / "gif.gif"}, zipError)) {
    return Fail(zipError);
  }
  std::printf("%s: promotion_infor, distributions.csv, file.zip (served at %s)\n",
              folder.string().c_str(), base.c_str());
  return 0;
}

// The file name a request asks for, or empty when it is not a GET of a plain file name.
std::string RequestedName(const LoopbackRequest& request) {
  if (request.method != "GET" || !request.target.starts_with("/")) return {};
  std::string name = request.target.substr(1);
  // Cuts off the query: "/file.zip?v=2" gives "file.zip". With no question mark find returns npos
  // and the whole name stays. Percent escapes are not decoded.
  name = name.substr(0, name.find('?'));
  // names only: nothing outside the served folder
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.starts_with(".")) {
    return {};
  }
  return name;
}

int Serve(const fs::path& folder, int port) {
  if (!fs::is_directory(folder)) return Fail("no folder " + folder.string());
  // Capturing folder by reference works because ServeOnLoopback calls the lambda only while this
  // frame is still alive.
  std::string error = ServeOnLoopback(port, folder.string(), [&folder](const LoopbackRequest& r) {
    std::string name = RequestedName(r);
    LoopbackAnswer answer;
    answer.contentType = "application/octet-stream";
    // The file is read again for every request, so a new sample run shows up without restarting
    // the server. An empty name must be stopped here, since folder / "" would name the folder
    // itself.
    if (!name.empty() && ReadFile(folder / name, answer.body)) {
      std::fprintf(stderr, "GET /%s 200 (%zu bytes)\n", name.c_str(), answer.body.size());
    } else {
      answer.status = "404 Not Found";
      std::fprintf(stderr, "%s %s 404\n", r.method.c_str(), r.target.c_str());
    }
    return answer;
  });
  // Reached only when listening failed; a running server ends with the process.
  return Fail(error);
}

}  // namespace

int RunPromotionCommand(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  int port = 8932;
  bool portrait = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--port") {
      char* end = nullptr;
      // With no word after --port, end stays null and the test below refuses it. Otherwise end
      // marks where the number stopped, so "80x" is refused for its leftover "x", and a number too
      // large for a long is clamped and fails the range test.
      long value = i + 1 < args.size() ? std::strtol(args[i + 1].c_str(), &end, 10) : -1;
      if (!end || *end || value < 0 || value > 65535) return kBadUsage;
      port = static_cast<int>(value);
      // Steps over the value, which would otherwise count as a positional word.
      ++i;
    } else if (args[i] == "--portrait") {
      portrait = true;
    } else {
      positional.push_back(args[i]);
    }
  }
  // Exactly the action and the folder must remain; options may stand before, between or after
  // them.
  if (positional.size() != 2) return kBadUsage;
  if (positional[0] == "sample") return Sample(positional[1], port, portrait);
  if (positional[0] == "serve") return Serve(positional[1], port);
  return kBadUsage;
}
