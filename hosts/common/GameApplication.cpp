#include "hosts/common/GameApplication.h"

#if __has_include("game/app/CupcakeApplication.h")
#include "game/app/CupcakeApplication.h"

namespace hosts {
std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<CupcakeApplication>(); }
}  // namespace hosts

#else
#include "hosts/common/StandInApplication.h"

namespace hosts {
std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<StandInApplication>(); }
}  // namespace hosts

#endif
