#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "android/JavaClassNames.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "framework/MyDialog.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/screens/ByBaseStep.h"
#include "tests/support/GameFixture.h"

namespace share_test {

/// The screen below an overlay: it counts the touches that reach it.
class HostScreen : public ByBaseStep {
public:
    static HostScreen* create() { return engine::createInit<HostScreen>(); }
    bool init() override {
        if (!ByBaseStep::init()) return false;
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches;
            return true;
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    int touches = 0;
};

/// A game fixture with a host screen on stage, a wall clock that moves on by
/// one second at every reading (so every file name is new), and the helpers the
/// share screens' tests need.
class ShareFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::setWallClockSource([this] { return engine::WallTime{1700000000 + clockReadings++, 0}; });
    }
    void TearDown() override {
        engine::setWallClockSource(nullptr);
        GameFixture::TearDown();
    }
    HostScreen* showHost() {
        host = HostScreen::create();
        GameControl::getInstance()->setNextScene(MyGameScene::create(host));
        GameControl::getInstance()->change(false, false);
        step(2);
        return host;
    }
    engine::Node* scene() const { return GameControl::getInstance()->getCurentScene(); }

    /// A w × h opaque picture of one colour at `path` (PNG or JPEG by extension).
    static void writePicture(const std::string& path, int w, int h, engine::Color4B colour) {
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour.r;
            rgba[i + 1] = colour.g;
            rgba[i + 2] = colour.b;
            rgba[i + 3] = colour.a;
        }
        auto* image = new engine::Image();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), w, h));
        ASSERT_TRUE(image->saveToFile(path, false));
        image->release();
    }

    /// Taps the centre of the layout widget `name` of `root`.
    void tapWidget(engine::ui::Widget* root, const std::string& name) {
        engine::ui::Widget* w = root ? engine::ui::Helper::seekWidgetByName(root, name) : nullptr;
        ASSERT_NE(w, nullptr) << name;
        const engine::Size s = w->getContentSize();
        const engine::Vec2 p = w->convertToWorldSpace(engine::Vec2(s.width * 0.5f, s.height * 0.5f));
        tap(p.x, p.y);
    }

    /// The messages of the dialogs in the current scene, oldest first.
    std::vector<std::string> dialogs() const {
        std::vector<std::string> out;
        for (engine::Node* n : scene()->getChildren()) {
            if (auto* d = dynamic_cast<MyDialog*>(n)) out.push_back(d->getMessage());
        }
        return out;
    }
    /// Taps the OK button of the newest dialog, as a player would.
    void tapDialogOk() {
        engine::Node* ok = nullptr;
        for (engine::Node* n : scene()->getChildren())
            if (auto* d = dynamic_cast<MyDialog*>(n)) ok = d->findDescendantByName("dialog_btn_ok");
        ASSERT_NE(ok, nullptr);
        const engine::Size s = ok->getContentSize();
        const engine::Vec2 p = ok->convertToWorldSpace(engine::Vec2(s.width * 0.5f, s.height * 0.5f));
        tap(p.x, p.y);
        advance(0.5);
    }
    /// Closes every open dialog with its OK button and lets them go.
    void closeDialogs() {
        for (engine::Node* n : scene()->getChildren()) {
            if (auto* d = dynamic_cast<MyDialog*>(n)) d->close(MyDialog::kButtonOk);
        }
        advance(0.5);
    }

    /// The e-mails sent so far: (subject, body, file) each.
    static std::vector<android::JavaArgs> emails() {
        std::vector<android::JavaArgs> out;
        for (const auto& call : android::JavaMethodRegistry::getInstance().callsOf(android::java::kSystemFunctionClass,
                                                                                   "sendEmailAndFilePic"))
            out.push_back(call.args);
        return out;
    }
    /// The regular files under `folder` (not below it), sorted.
    static std::vector<std::string> filesIn(const std::string& folder) {
        std::vector<std::string> out;
        std::error_code error;
        for (const auto& e : std::filesystem::directory_iterator(folder, error))
            if (e.is_regular_file()) out.push_back(e.path().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    /// What the Java side answers as the storage root from now on.
    void useStorageRoot(const std::string& root) {
        android::JavaSideSettings settings = javaSide->getSettings();
        settings.storageRoot = root;
        javaSide->setSettings(settings);
    }
    std::string albumFolder() const { return storage + "/quillaby"; }
    static bool inputOn() { return engine::Director::getInstance()->getEventDispatcher()->isEnabled(); }

    static constexpr const char* kSaved = "Image was saved to your Camera Roll!";
    static constexpr const char* kNotSaved =
        "Image was unable to be saved. Please check your device storage and try again.";
    static constexpr const char* kSubject = "See my picture for you!";
    static constexpr const char* kBody =
        "My friend, I just made a delicious cupcake at this SUPER FUNNN app!!! Download it for FREE now! See if "
        "you can make a better one!";

    HostScreen* host = nullptr;
    int64_t clockReadings = 0;
};

}  // namespace share_test
