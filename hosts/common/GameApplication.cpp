/*
 * Lets hosts obtain the game through the engine's Application interface without including its
 * concrete class.
 */
#include "hosts/common/GameApplication.h"

#include "game/app/CupcakeApplication.h"

namespace hosts {

std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<CupcakeApplication>(); }

}  // namespace hosts
