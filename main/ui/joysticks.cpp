/*
 * Counts the joysticks and stores their presence flags and axis thresholds in the system record.
 * The count sets both flags first, and calibration then clears the flag of a joystick whose range
 * cannot be read.
 */
#include "main/ui/joysticks.h"

#include "main/data/system.h"
#include "main/platform/input.h"

namespace vexo {

namespace {

// The thresholds sit a quarter of the way in from each end of an axis.
void StoreThresholds(JoystickThresholds& out, const JoystickRange& range) {
  // An axis from 100 to 500 gives a step of 100 and the thresholds 200 and 400.
  uint32_t dx = (range.xMax - range.xMin) / 4;
  uint32_t dy = (range.yMax - range.yMin) / 4;
  out.xLow.set(static_cast<uint16_t>(range.xMin + dx));
  out.xHigh.set(static_cast<uint16_t>(range.xMin + 3 * dx));
  out.yLow.set(static_cast<uint16_t>(range.yMin + dy));
  out.yHigh.set(static_cast<uint16_t>(range.yMin + 3 * dy));
}

}  // namespace

void DetectJoysticks(SystemRecord& record) {
  int count = CountJoysticks();
  record.joystick1Present = count >= 1;
  record.joystick2Present = count >= 2;
  if (record.joystick1Present) CalibrateJoystick(record, 0);
  if (record.joystick2Present) CalibrateJoystick(record, 1);
}

void CalibrateJoystick(SystemRecord& record, int joystick) {
  JoystickRange range;
  uint8_t& present = joystick == 0 ? record.joystick1Present : record.joystick2Present;
  if (!ReadJoystickRange(joystick, range)) {
    // Only the flag changes; the stored thresholds stay as they were.
    present = 0;
    return;
  }
  StoreThresholds(joystick == 0 ? record.joystick1Thresholds : record.joystick2Thresholds,
                  range);
}

}  // namespace vexo
