#pragma once

namespace engine {

/// Where lines sit across a text box.
enum class TextHAlignment { LEFT, CENTER, RIGHT };
/// Where the block of lines sits down a text box.
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace engine
