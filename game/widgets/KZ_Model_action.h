#pragma once

#include <string>

/// The movement names of the characters' armatures. The jump and the proud
/// pose are one and the same movement.
namespace KZ_Model_action {
/// Idle.
inline const std::string default_ac = "1_s";
/// Shaking hands: touched, or the front character being replaced.
inline const std::string shake_hand_action = "2";
/// Running.
inline const std::string run_action = "3";
/// The cheering jump.
inline const std::string jump_action = "4";
/// Proud.
inline const std::string proud_action = "4";
/// Played on arrival at the decoration screen.
inline const std::string dec_action = "5";
}  // namespace KZ_Model_action
