#pragma once
// Fonts and rendered text: the shipped font at any pixel size, white text runs turned into
// textures (tinted when drawn) and kept while any label still shows them.

#include <memory>
#include <string>

class Texture;
typedef struct _TTF_Font TTF_Font;

struct FontMetrics {
  int height = 0;    // ascent + descent
  int lineSkip = 0;  // baseline to baseline
  int ascent = 0;
};

class TextRenderer {
 public:
  // The regular or bold font at `pixelSize`; nullptr (logged once) when it cannot be opened.
  static TTF_Font* Font(bool bold, int pixelSize);
  static FontMetrics Metrics(bool bold, int pixelSize);
  // Width in pixels of a UTF-8 run.
  static int Measure(bool bold, int pixelSize, const std::string& text);
  // A white texture of the run; shared by every label showing the same run at that size.
  static std::shared_ptr<Texture> Render(bool bold, int pixelSize, const std::string& text);

  // Folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf; default the shipped fonts folder
  // (AssetLocator).
  static void SetFontFolder(const std::string& folder);
  // Closes every font and forgets cached runs.
  static void Clear();
};
