// The joysticks that the action program may use, recorded in the system record.
#pragma once

namespace vexo {

struct SystemRecord;

// Records in the system record which joysticks are present and, for each one
// whose position can be read, its axis thresholds for the action program.
void DetectJoysticks(SystemRecord& record);
void CalibrateJoystick(SystemRecord& record, int joystick);

}  // namespace vexo
