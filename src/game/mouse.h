#pragma once

namespace zurpa {

// The mouse button of a press.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// The modifier state of a press: the sum of the keys held. The handlers
// compare it with one value at a time, so two or three keys together make
// a plain press.
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

}  // namespace zurpa
