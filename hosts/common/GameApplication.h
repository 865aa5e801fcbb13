#pragma once

#include <memory>

#include "engine/core/Application.h"

namespace hosts {

/// Makes the game's application object, as the phone's start-up hook does; call once.
std::unique_ptr<engine::Application> createGameApplication();

}  // namespace hosts
