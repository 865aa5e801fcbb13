#pragma once

#include <string>

namespace engine::ui {

class Widget;

/// Builds widget trees from layout files (docs/formats.md, "UI layouts").
/// Engine thread only.
class LayoutReader {
public:
    static constexpr int kFormatVersion = 1;
    /// Widget nesting deeper than this fails the whole load.
    static constexpr int kMaxDepth = 64;
    /// Raw JSON nesting beyond this is refused before parsing.
    static constexpr int kMaxJsonDepth = 1024;

    /// The root widget of the layout at `path` (through FileUtils), auto-released.
    /// Null and one log line when the file is missing, is not valid JSON, has
    /// the wrong root or version, or nests too deeply. A widget of an unknown
    /// kind is skipped with its subtree (one log line); a missing picture
    /// leaves its widget empty but sized (one log line).
    static Widget* widgetFromJsonFile(const std::string& path);
    /// As above for layout text; `source` names it in log lines.
    static Widget* widgetFromJsonString(const std::string& text, const std::string& source = "memory");
};

}  // namespace engine::ui
