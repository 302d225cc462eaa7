/*
 * Stores the panel views that derived gifts later write their text and pictures into.
 */
#include "economy/free_gift_defination.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"

void FreeGiftDefination::Init(Label* label, Image* itemIcon, Image* coinIcon) {
  labelInfor = label;
  iconItem = itemIcon;
  iconCoin = coinIcon;
}
