#pragma once
// The widgets of one native ad panel layout.

#include "platform/engine/object.h"

class Button;
class Image;
class Label;

class NativeAdObjects {
 public:
  Handle<Image> logoAdChoice;
  Handle<Image> imageAd;
  Handle<Image> iconMain;
  Handle<Label> labelTitle;
  Handle<Label> labelBody;
  Handle<Label> labelAction;
  Handle<Button> buttonAction;
};
