// The update notice holds release notes of any length inside its card: the text shrinks, and
// at its floor it is cut with an ellipsis; no line of it reaches the buttons.

#include <gtest/gtest.h>

#include <string>

#include "config/popup_update_notice.h"
#include "core/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/rgba_image.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

struct Box {
  int x0, y0, x1, y1;  // pixels from the top-left
};

Box OnScreen(Component* widget, int viewHeight) {
  auto* rect = widget->GetComponent<RectTransform>();
  const UiRect r = rect->rect();
  const Vec2 a = rect->LocalToScreen({r.x, r.y});
  const Vec2 b = rect->LocalToScreen({r.xMax(), r.yMax()});
  return {static_cast<int>(std::min(a.x, b.x)), viewHeight - static_cast<int>(std::max(a.y, b.y)),
          static_cast<int>(std::max(a.x, b.x)), viewHeight - static_cast<int>(std::min(a.y, b.y))};
}

bool Ink(const RgbaImage& image, int x, int y) {  // the description's dark text
  const RgbaPixel p = image.At(x, y);
  return p.r < 0x70 && p.g < 0x70 && p.b < 0x90;
}

TEST(UpdateNotice, NotesOfAnyLengthStayInTheCardClearOfTheButtons) {
  Log::SetStderr(false);
  Engine engine;
  HeadlessBackend backend(540, 960);
  ASSERT_TRUE(backend.ok());
  backend.Attach(engine);
  PopupUpdateNotice::RegisterTemplate();
  auto menus = GameObject::New("Menus");
  menus->AddComponent<MenuManager>()->dialogTemplates = {
      DialogTemplate::Of<PopupUpdateNotice>(PopupUpdateNotice::kTemplateName)};
  SceneManager::GetActiveScene().Add(std::move(menus));

  std::string notes;
  for (int i = 1; i <= 60; ++i) notes += "Fixed level " + std::to_string(i) + " and sped it up. ";
  const std::string unbroken(120, 'W');
  struct Case {
    std::string description;
    bool whole;        // shown in full, at the body size
    std::string seen;  // text that must still be shown
  };
  for (const Case& c :
       {Case{"Faster levels", true, "Faster levels"}, Case{notes, false, "Fixed level 8 and"},
        Case{"Line\n\n\n\n\n\n\n\n\n\n\n\n\nafter many breaks", false, "Line"},
        Case{unbroken, false, std::string(100, 'W')}, Case{notes + unbroken, false, "level 5"}}) {
    SCOPED_TRACE(c.description.substr(0, 40));
    PopupUpdateNotice::Show(VersionData{2.5f, c.description});
    engine.StepFrames(60);  // past the show transition
    backend.RenderFrame();
    PopupUpdateNotice* popup = PopupUpdateNotice::Instance();
    ASSERT_NE(popup, nullptr);
    Label* label = popup->labelDescription.get();
    ASSERT_NE(label, nullptr);
    const std::string full = "Version: 2.5\n" + c.description;
    if (c.whole) {
      EXPECT_EQ(label->text, full);
      EXPECT_FLOAT_EQ(label->fontSize, UiStyle::kBodySize);
    } else {
      EXPECT_GE(label->fontSize, 32);
      EXPECT_EQ(label->text.rfind("Version: 2.5", 0), 0u) << "the version line goes first";
    }
    std::string shown = label->text;
    std::erase(shown, '\n');  // a word too long for a line is split over lines
    EXPECT_NE(shown.find(c.seen), std::string::npos) << label->text;

    RgbaImage frame;
    ASSERT_TRUE(backend.ReadPixels(frame));
    const Box text = OnScreen(label, frame.height);
    const Box later = OnScreen(popup->buttonClose.get(), frame.height);
    const Box update = OnScreen(popup->buttonUpdate.get(), frame.height);
    EXPECT_LT(text.y1, std::min(later.y0, update.y0)) << "the text box reaches the buttons";
    // no ink of the description outside its box, down to the bottom of the buttons (their
    // own icons and labels aside)
    auto in = [](const Box& b, int x, int y) {
      return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
    };
    int stray = 0;
    for (int y = text.y0; y <= later.y1; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (in(text, x, y) || in(later, x, y) || in(update, x, y)) continue;
        if (Ink(frame, x, y)) ++stray;
      }
    }
    EXPECT_EQ(stray, 0) << "text drawn outside its box";
    PopupUpdateNotice::Hide();
    engine.StepFrames(60);
  }
  backend.Detach();
  Log::SetStderr(true);
}

}  // namespace
