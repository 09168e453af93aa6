/*
 * Takes the smaller of request and mask in each field; the fields share no bit, so adding the
 * results cannot carry between them.
 */
#include "soft/render_flags.h"

#include <algorithm>

namespace vexo {

uint16_t ClampFlagsToRenderMask(uint16_t requested, uint16_t mask) {
  static constexpr uint16_t kFields[] = {0x0008, 0x0004, 0x0080, 0x1000, 0x2000,
                                         0x0003, 0xC000, 0x0040, 0x0030, 0x0100};
  unsigned result = 0;
  for (uint16_t field : kFields) result += std::min<unsigned>(requested & field, mask & field);
  return uint16_t(result);
}

}  // namespace vexo
