#include "main/ui/screen_chrome.h"

#include "main/ui/help.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_table.h"

namespace vexo {

uint32_t ShowScreenHelp(const ScreenChrome& chrome) {
  const uint32_t result = ShowHelp(chrome.screen);
  if (result != kKeepScreen) return result;
  if (chrome.redraw != nullptr) chrome.redraw();
  return kKeepScreen;
}

uint32_t OpenMenuBar(uint32_t code) {
  if (code == kEventEscape) return RunMenuBar(0);
  if (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0 && GetMouseButtonState() != 0)
    return RunMenuBar(1);
  return kKeepScreen;
}

uint32_t SettleMenuResult(const ScreenChrome& chrome, uint32_t result) {
  if (result >= kCommandPlayerInfo && result <= kCommandSelectTeam) return kKeepScreen;
  if (result == kCommandHelp) return ShowScreenHelp(chrome);
  return result;
}

std::optional<uint32_t> HandleCommonCode(const ScreenChrome& chrome, uint32_t code) {
  if (code == kCommandHelp) return ShowScreenHelp(chrome);
  if (code == kEventEscape || (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0))
    return SettleMenuResult(chrome, OpenMenuBar(code));
  return std::nullopt;
}

}  // namespace vexo
