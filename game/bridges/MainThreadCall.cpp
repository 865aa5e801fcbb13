/*
 * Carries the paths that Java reports on its own threads over to the engine thread. A native entry
 * point copies the path, postFromJava finds the live instance and post queues a message; update,
 * run by the scheduler, empties the queue and hands camera paths to CameraHelper and album
 * pictures to albumCallback. liveLock guards which instance may be posted to, and bridgeLock
 * guards the queue and both paths; where both are needed, liveLock is taken first.
 */
#include "game/bridges/MainThreadCall.h"

#include "android/Natives.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "game/bridges/AlumnAdapter.h"
#include "game/bridges/CameraHelper.h"

std::string androidCameraSavePath;

namespace {

// Guards which instance the Java threads may post to: the natives must never
// make the singleton (or touch the scheduler) themselves, and must not post to
// one being destroyed.
std::mutex& liveLock() {
    static std::mutex m;
    return m;
}
MainThreadCall*& liveInstance() {
    static MainThreadCall* instance = nullptr;
    return instance;
}

}  // namespace

MainThreadCall::MainThreadCall() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false,
                                                                     [this](float dt) { update(dt); });
    // Published last, once the update is scheduled; from here on Java threads may post.
    std::lock_guard<std::mutex> lock(liveLock());
    liveInstance() = this;
}

MainThreadCall::~MainThreadCall() {
    {
        // Unpublished first: postFromJava holds liveLock for the whole post, so this waits for a
        // post in progress and turns later ones away.
        std::lock_guard<std::mutex> lock(liveLock());
        if (liveInstance() == this) liveInstance() = nullptr;
    }
    if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
        director->getScheduler()->unscheduleUpdate(this);
    }
}

// Expects bridgeLock to be held, as it is in post. The path is stored in the message, so two
// photos reported before one update, a.jpg then b.jpg, both arrive, although androidCameraSavePath
// keeps only b.jpg.
void MainThreadCall::pushMesssage(kMessage message) {
    messages.push_back(Message{message, message == kMessageCamera ? androidCameraSavePath : albumPath});
}

void MainThreadCall::post(kMessage message, const std::string& path) {
    std::lock_guard<std::mutex> lock(bridgeLock);
    if (message == kMessageCamera) {
        androidCameraSavePath = path;
    } else {
        albumPath = path;
    }
    pushMesssage(message);
}

bool MainThreadCall::postFromJava(const char* caller, kMessage message, const std::string& path) {
    std::lock_guard<std::mutex> lock(liveLock());
    if (!liveInstance()) {
        engine::log("%s: no hand-over to the engine thread yet, answer %s dropped", caller, path.c_str());
        return false;
    }
    liveInstance()->post(message, path);
    return true;
}

std::string MainThreadCall::getAlbumPath() {
    std::lock_guard<std::mutex> lock(bridgeLock);
    return albumPath;
}

size_t MainThreadCall::pendingCount() {
    std::lock_guard<std::mutex> lock(bridgeLock);
    return messages.size();
}

void MainThreadCall::update(float) {
    std::vector<Message> pending;
    {
        std::lock_guard<std::mutex> lock(bridgeLock);
        if (messages.empty()) return;
        // Swapping leaves the member queue empty, so a message posted while these are handled
        // waits for the next update.
        pending.swap(messages);
    }
    // No screen code runs under the lock: a screen may open the camera again.
    for (const Message& message : pending) {
        if (message.kind == kMessageCamera) {
            CameraHelper::getInstance()->captureEnd(message.path);
            continue;
        }
        engine::Image* image = CameraHelper::newPictureImage(message.path);
        // An album picture that cannot be decoded is dropped here, without calling albumCallback.
        if (image->hasPixels()) {
            engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
            // A copy: the callback may replace itself.
            auto callback = AlumnAdapter::getInstance()->albumCallback;
            if (texture && callback) callback(texture);
        }
        image->release();
    }
}

// The Java side's answers, on its own threads. They copy the path, release the
// Java characters and post; they touch no engine object.
namespace {

// The ok flag separates a missing string from an empty one: an empty path comes back with ok true
// and is posted, and captureEnd then stops without a picture.
std::string copyJavaString(JNIEnv* env, jstring text, bool& ok) {
    ok = false;
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    ok = true;
    return copy;
}

}  // namespace

// Java finds this function by its exact name, built from package, class and method. The flag is
// only logged; the path alone decides what happens next.
extern "C" void Java_com_common_camera_CameraInterface_pictureCaptureNative(JNIEnv* env, jclass, jboolean flag,
                                                                           jstring path) {
    static const char* const kName = "Java_com_common_camera_CameraInterface_pictureCaptureNative";
    bool ok = false;
    std::string copy = copyJavaString(env, path, ok);
    if (!ok) {
        engine::log("%s %d: no path, answer dropped", kName, static_cast<int>(flag));
        return;
    }
    engine::log("%s %d %s", kName, static_cast<int>(flag), copy.c_str());
    MainThreadCall::postFromJava(kName, kMessageCamera, copy);
}

extern "C" void Java_com_common_alumn_AlumnAdapter_resultPath(JNIEnv* env, jclass, jstring path) {
    static const char* const kName = "Java_com_common_alumn_AlumnAdapter_resultPath";
    bool ok = false;
    std::string copy = copyJavaString(env, path, ok);
    if (!ok) {
        engine::log("%s: no path, answer dropped", kName);
        return;
    }
    MainThreadCall::postFromJava(kName, kMessageAlbum, copy);
}
