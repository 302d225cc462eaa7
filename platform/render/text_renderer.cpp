/*
 * Opens fonts on demand and turns text runs into white textures, with one State shared by the
 * whole process. Metrics, Measure and Render all get their font from Font, which caches by weight
 * and size. Render keeps only weak references to its textures, so a run dies with its last outside
 * holder and its dead entry is swept out later.
 */
#include "platform/render/text_renderer.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "platform/assets/asset_locator.h"
#include "platform/engine/log.h"
#include "platform/render/font_file.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace {

struct State {
  std::string folder;
  std::map<std::pair<bool, int>, TTF_Font*> fonts;
  std::map<std::tuple<bool, int, std::string>, std::weak_ptr<Texture>> runs;
  bool reportedMissing = false;
  size_t sweepAt = 512;
  ~State() {
    for (auto& [key, font] : fonts)
      if (font) TTF_CloseFont(font);
  }
};

State& S() {
  static State state;
  return state;
}

std::string Folder() {
  State& s = S();
  if (s.folder.empty()) s.folder = AssetLocator::Path("fonts");
  return s.folder;
}

}  // namespace

void TextRenderer::SetFontFolder(const std::string& folder) {
  // Cached fonts came from the old folder and would otherwise still be found by their key.
  Clear();
  S().folder = folder;
}

void TextRenderer::Clear() {
  State& s = S();
  for (auto& [key, font] : s.fonts)
    if (font) TTF_CloseFont(font);
  s.fonts.clear();
  s.runs.clear();
  s.reportedMissing = false;
}

TTF_Font* TextRenderer::Font(bool bold, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  State& s = S();
  auto key = std::make_pair(bold, pixelSize);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  TTF_Font* font = nullptr;
  if (RenderDevice::EnsureTextReady()) {
    std::string path = Folder() + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    std::string error;
    if (SDL_RWops* file = font_file::Open(path, &error)) {
      font = TTF_OpenFontRW(file, 1, pixelSize);  // closes the file itself, on failure too
      if (!font) error = TTF_GetError();
    }
    if (!font && !s.reportedMissing) {
      s.reportedMissing = true;
      Log::Error("cannot open font " + path + ": " + error);
    }
  }
  // A nullptr is stored too, so a font that failed to open is not tried again until Clear.
  s.fonts[key] = font;
  return font;
}

FontMetrics TextRenderer::Metrics(bool bold, int pixelSize) {
  TTF_Font* font = Font(bold, pixelSize);
  // Without a font the requested size stands in, so layout still gets usable heights.
  if (!font) return {pixelSize, pixelSize, pixelSize};
  return {TTF_FontHeight(font), TTF_FontLineSkip(font), TTF_FontAscent(font)};
}

int TextRenderer::Measure(bool bold, int pixelSize, const std::string& text) {
  TTF_Font* font = Font(bold, pixelSize);
  int w = 0, h = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::shared_ptr<Texture> TextRenderer::Render(bool bold, int pixelSize, const std::string& text) {
  State& s = S();
  auto key = std::make_tuple(bold, pixelSize, text);
  if (auto it = s.runs.find(key); it != s.runs.end()) {
    // An expired entry falls through and is overwritten below with the new texture.
    if (auto live = it->second.lock()) return live;
  }
  TTF_Font* font = Font(bold, pixelSize);
  if (!font || text.empty()) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    Log::Error(std::string("cannot render text: ") + TTF_GetError());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(surface, "text");
  s.runs[key] = texture;
  if (s.runs.size() >= s.sweepAt) {
    std::erase_if(s.runs, [](const auto& entry) { return entry.second.expired(); });
    // The next sweep waits until the map has doubled, which keeps sweeps rare: 300 survivors set
    // it to 600, while 100 leave it at 512.
    s.sweepAt = std::max<size_t>(512, s.runs.size() * 2);
  }
  return texture;
}
