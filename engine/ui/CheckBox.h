#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A box with a mark drawn centred over it while selected. A release over the
/// box toggles the state and reports it (before the touch-event ENDED);
/// `setSelected` does not report. Takes touches by default.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    /// `sender` is the check box, retained for the call.
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    CheckBox();
    ~CheckBox() override;
    static CheckBox* create();
    /// Pictures that cannot be loaded log one line each; the box is still made.
    static CheckBox* create(const std::string& background, const std::string& selectedMark);
    bool init() override;
    virtual bool init(const std::string& background, const std::string& selectedMark);

    /// False (one log line) when the picture cannot be loaded. The size follows
    /// the background unless a size was set explicitly.
    bool loadTextureBackGround(const std::string& path);
    bool loadTextureFrontCross(const std::string& path);

    void setSelected(bool selected);
    bool isSelected() const { return selected; }

    /// Replaces any earlier callback; an empty one clears it.
    void addEventListener(EventCallback callback) { eventCallback = std::move(callback); }

protected:
    void onReleasedInside() override;
    void onSizeChanged() override;

private:
    bool loadInto(Node*& slot, const std::string& path, int z);
    void layoutPictures();

    Node* background = nullptr;
    Node* mark = nullptr;
    bool selected = false;
    EventCallback eventCallback;
};

}  // namespace engine::ui
