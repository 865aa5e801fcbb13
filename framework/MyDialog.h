#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
}

namespace framework_detail {
class DialogButton;
}

/// A modal message box. The caller adds it to the running scene; from then on
/// it swallows every touch that its buttons do not take and is the front-most
/// back-key handler. It draws its own popup (a dim backdrop, a rounded panel,
/// the message in the dialog font — the engine label's default,
/// "trellisUi/DejaVuSans.ttf" — and its own buttons): the picture names given
/// to `create` only choose the form. The panel scales in over 0.15 s; a button
/// or the back key scales it out over 0.15 s, then the callback runs, then the
/// dialog removes itself.
class MyDialog : public engine::Layer {
public:
    /// (the dialog, its tag, the button): 0 for yes or OK, 1 for no or the back key.
    using Callback = std::function<void(MyDialog* dialog, int tag, int button)>;

    static constexpr int kButtonYes = 0;
    static constexpr int kButtonOk = 0;
    static constexpr int kButtonNo = 1;
    static constexpr float kScaleDuration = 0.15f;
    /// The names of the button nodes, for scripted play.
    static constexpr const char* kYesButtonName = "dialog_btn_yes";
    static constexpr const char* kNoButtonName = "dialog_btn_no";
    static constexpr const char* kOkButtonName = "dialog_btn_ok";

    /// An empty `noImage` gives one OK button reporting 0; otherwise a yes
    /// button reporting 0 and a no button reporting 1. The message may hold
    /// several lines ("\n") and wraps inside the panel.
    static MyDialog* create(const std::string& message, const std::string& yesImage, const std::string& noImage);
    MyDialog() = default;
    ~MyDialog() override;
    bool init(const std::string& message, const std::string& yesImage, const std::string& noImage);

    /// Starts closing as if `button` had been pressed; ignored once closing.
    void close(int button);
    bool isClosing() const { return closing; }
    bool hasTwoButtons() const { return twoButtons; }
    const std::string& getMessage() const { return message; }
    /// The panel that scales in and out (the buttons and message are inside it).
    engine::Node* getPanel() const { return panel; }

    void onEnter() override;
    void onExit() override;

    /// May be empty; set it before the dialog closes.
    Callback callback;


private:
    void finishClosing();

    engine::Node* panel = nullptr;
    engine::EventListenerTouchOneByOne* blocker = nullptr;  // retained
    std::string message;
    bool twoButtons = false;
    bool closing = false;
    int closedWith = kButtonNo;
};
