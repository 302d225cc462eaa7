#pragma once
// Templates of the shared dialogs, registered once at start-up.

namespace dialog_templates {

inline constexpr const char* kPopupCommon = "dialogs/PopupCommon";
inline constexpr const char* kPopupGameList = "dialogs/PopupGameList";

void Register();

}  // namespace dialog_templates
