/*
 * Plays the app's Java side on a desktop by registering handlers with the method registry that
 * keep a little state, write files and log. A call from the game runs its handler on the calling
 * thread; camera and album answers are then queued to a worker thread, which makes the JNI strings
 * and calls the game's natives. The handlers work on a shared Impl, whose mutex guards the
 * settings, the state, the two hooks and the counters. Handlers copy what they need under the lock
 * and do their file work after releasing it. On destruction the handlers leave the registry first,
 * then the Impl goes and its worker finishes the queue.
 */
#include "android/desktop/DesktopJavaSide.h"

#include <filesystem>
#include <mutex>
#include <random>

#include "android/JavaClassNames.h"
#include "android/desktop/EmlComposer.h"
#include "android/desktop/JavaThread.h"
#include "android/desktop/SamplePhoto.h"
#include "android/desktop/detail/Files.h"
#include "android/jni/JavaMethodRegistry.h"
#include "android/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"

namespace android {

namespace {

// Whole milliseconds, with the rest cut off: 12 s and 345678 us give 12345. The result only goes
// into file names.
int64_t milliseconds(const engine::WallTime& t) { return t.seconds * 1000 + t.microseconds / 1000; }

// The part after the last slash: "/a/b.png" gives "b.png", a path without a slash comes back
// whole, and one that ends in a slash gives "".
std::string baseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Each digit takes the low four bits of one draw from the random device, so the index stays within
// 0 to 15.
std::string randomHex(size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    for (size_t i = 0; i < digits; ++i) out += kHex[device() & 15];
    return out;
}

// A missing argument, or one of another type, reads as "". The result is a reference, either to
// the static string or into args, so it must not be kept longer than args.
const std::string& stringArg(const JavaArgs& args, size_t i) {
    static const std::string kEmpty;
    const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : kEmpty;
}

// False for a missing argument and also for one held as another type: an int 1 in this slot is not
// converted to true.
bool boolArg(const JavaArgs& args, size_t i) {
    const auto* b = i < args.size() ? std::get_if<bool>(&args[i]) : nullptr;
    return b && *b;
}

// 0 for a missing or differently typed argument, which showAds then logs as an unknown ad type.
int intArg(const JavaArgs& args, size_t i) {
    const auto* n = i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
    return n ? *n : 0;
}

// What the Java GL view's switch means here: whether the engine dispatches
// more than the first finger. Runs on the game's (engine) thread.
void switchEngineMultiTouch(bool on) {
    // A switch call may come while no director exists. This look-up can answer null, and the call
    // then changes nothing in the engine.
    engine::Director* director = engine::Director::getInstanceIfAlive();
    engine::EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr;
    if (dispatcher) dispatcher->setMultiTouchEnabled(on);
}

// Null marks a number outside the known ad types; showAds relies on that to choose its log line.
const char* adName(int type) {
    switch (type) {
        case java::kAdBanner: return "banner";
        case java::kAdRectangle: return "rectangle";
        case java::kAdInterstitial: return "interstitial";
        case java::kAdCrossPromotion: return "cross-promotion";
        case java::kAdRewarded: return "rewarded";
        default: return nullptr;
    }
}

}  // namespace

// Held through a shared_ptr so that a registry call already under way keeps it alive. The mutex is
// not recursive: code that holds it must not call copySettings or freshName, which lock it
// themselves. The natives are set at construction and read without the lock.
struct DesktopJavaSide::Impl {
    Impl(JavaSideSettings s, JavaNatives n) : settings(std::move(s)), natives(std::move(n)) {}

    // A full copy, so that one operation works from one set of settings even if setSettings runs
    // on another thread meanwhile.
    JavaSideSettings copySettings() const {
        std::lock_guard<std::mutex> lock(mutex);
        return settings;
    }

    // A name no earlier file of this side has, from the wall clock and a counter.
    std::string freshName(const std::string& folder, const char* prefix, const std::string& ext) {
        // The time is read once; a clash with an existing file is resolved by the counter alone.
        // With the time at 12345 and the counter at 6, a photo becomes "photo_12345_7.jpg", and if
        // that exists, "photo_12345_8.jpg" is tried.
        int64_t ms = milliseconds(engine::wallClockNow());
        std::error_code ec;
        for (;;) {
            unsigned n;
            {
                // Locked just for the counter, so the file system is asked without the lock. Two
                // threads get different numbers, and so different names, even before either has
                // written its file.
                std::lock_guard<std::mutex> lock(mutex);
                n = ++sequence;
            }
            std::string path = folder + "/" + prefix + std::to_string(ms) + "_" + std::to_string(n) + "." + ext;
            // The error_code form does not throw for a file system error but answers false, so a
            // path that cannot be examined is returned and the later write reports the trouble.
            if (!std::filesystem::exists(path, ec)) return path;
        }
    }

    // Queues the camera's answer for the worker; the native has not necessarily run when this
    // returns. The task holds copies of the native, the flag and the path and no pointer to this
    // object, since it may run while the Impl is being destroyed.
    void answerCamera(bool ok, const std::string& path) {
        auto native = natives.pictureCaptured;
        worker.post([native, ok, path] {
            JNIEnv* env = engine::JniHelper::getEnv();
            jclass cls = env->newClassRef(java::kCameraClass);
            jstring jpath = env->NewStringUTF(path.c_str());
            if (native) native(env, cls, ok ? JNI_TRUE : JNI_FALSE, jpath);
            // What a Java thread's frame does when the native returns.
            env->DeleteLocalRef(jpath);
            env->DeleteLocalRef(cls);
        });
    }

    // Same pattern as answerCamera, but with no success flag: the album native is called only when
    // there is a path to give.
    void answerAlbum(const std::string& path) {
        auto native = natives.albumResult;
        worker.post([native, path] {
            JNIEnv* env = engine::JniHelper::getEnv();
            jclass cls = env->newClassRef(java::kAlbumClass);
            jstring jpath = env->NewStringUTF(path.c_str());
            if (native) native(env, cls, jpath);
            env->DeleteLocalRef(jpath);
            env->DeleteLocalRef(cls);
        });
    }

    // The photo's encoded bytes and file extension: the configured picture
    // (which must decode), or the sample photo. False (with `why`) when there
    // is nothing to write. Runs on the calling thread, never on the worker.
    bool photoBytes(const JavaSideSettings& s, std::vector<uint8_t>& bytes, std::string& ext, std::string& why) {
        engine::Image image;
        if (!s.cameraPictureFile.empty()) {
            // The limit is 20 * 1024 * 1024 = 20971520 bytes. On failure `why` holds the end of a
            // sentence, which the next line puts after the file's name.
            if (!detail::readFileUpTo(s.cameraPictureFile, kMaxFileBytes, bytes, why)) {
                why = "picture file " + s.cameraPictureFile + " is " + why;
                return false;
            }
            // Decoded only to see that it is a picture: shrunk to one row while
            // it decodes, a large one costs no memory.
            if (!image.initWithImageDataFitting(bytes.data(), bytes.size(), 1)) {
                why = "picture file " + s.cameraPictureFile + " is not a PNG or JPEG picture";
                return false;
            }
            // The extension follows the decoded format, not the configured name: PNG data in a
            // file called "a.jpg" is saved as ".png". The bytes handed back are the file's own,
            // not encoded again.
            ext = image.getFileType() == engine::Image::Format::PNG ? "png" : "jpg";
            return true;
        }
        // The drawn pixels are raw, so they go through an Image to become a JPEG. An empty
        // encoding counts as failure, which keeps an empty photo file from being written.
        std::vector<uint8_t> pixels = SamplePhoto::draw();
        if (!image.initWithRawData(pixels.data(), pixels.size(), SamplePhoto::kWidth, SamplePhoto::kHeight)) {
            why = "the sample photo could not be made";
            return false;
        }
        bytes = image.encodeJpeg();
        ext = "jpg";
        if (bytes.empty()) {
            why = "the sample photo could not be encoded";
            return false;
        }
        return true;
    }

    /// Where the camera writes its photos: the configured folder, or "camera" on the storage root.
    static std::string cameraFolder(const JavaSideSettings& s) {
        // A configured folder wins. With neither a folder nor a storage root the answer is "",
        // which capture reports as a failure; a root of "/s" alone gives "/s/camera".
        if (!s.cameraSavePath.empty() || s.storageRoot.empty()) return s.cameraSavePath;
        return s.storageRoot + "/camera";
    }
    static std::string outboxFolder(const JavaSideSettings& s) {
        return s.storageRoot.empty() ? std::string() : s.storageRoot + "/outbox";
    }

    /// The folders this side writes into drop what writes cut short by a killed process left there.
    void removeStaleTemporaries() {
        // Called from the constructor, so it covers the folders configured at that time; a folder
        // set later through setSettings is not cleaned.
        JavaSideSettings s = copySettings();
        auto* files = engine::FileUtils::getInstance();
        files->removeStaleTemporaries(cameraFolder(s));
        files->removeStaleTemporaries(outboxFolder(s));
    }

    // An empty `path` stands for failure throughout, with the reason in `why`. The folder is
    // checked and made before the picture is read, and each way out queues exactly one answer, so
    // the game is not left waiting for its photo.
    void capture() {
        JavaSideSettings s = copySettings();
        std::string folder = cameraFolder(s);
        auto* files = engine::FileUtils::getInstance();
        std::vector<uint8_t> bytes;
        std::string ext, why;
        std::string path;
        if (folder.empty()) {
            why = "no save folder (no storage root)";
        } else if (!files->createDirectory(folder)) {
            why = "cannot create the save folder " + folder;
        } else if (photoBytes(s, bytes, ext, why)) {
            path = freshName(folder, "photo_", ext);
            if (!files->writeDataToFile(bytes, path)) {
                why = "cannot write " + path;
                // The name was already chosen, so it must be cleared, or the check below would
                // report a photo that was not written.
                path.clear();
            }
        }
        if (path.empty()) {
            engine::log("java side: capture failed: %s", why.c_str());
            answerCamera(false, "");
            return;
        }
        {
            // Stored before the answer is queued, so a native that looks at getState already finds
            // this path there.
            std::lock_guard<std::mutex> lock(mutex);
            state.lastPhotoPath = path;
        }
        engine::log("java side: photo written to %s", path.c_str());
        answerCamera(true, path);
    }

    void openAlbum() {
        JavaSideSettings s = copySettings();
        if (!s.albumPictureFile.empty()) {
            engine::log("java side: album answers %s", s.albumPictureFile.c_str());
            answerAlbum(s.albumPictureFile);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A flag, not a count: opening the album twice before a drop still leads to one
            // answer.
            state.albumWaiting = true;
        }
        engine::log("java side: album open with no picture configured; waiting for a dropped picture");
    }

    bool dropAlbumPicture(const std::string& path) {
        {
            // The test and the reset share one lock, so two drops at the same moment cannot both
            // answer the same opening.
            std::lock_guard<std::mutex> lock(mutex);
            if (!state.albumWaiting) {
                engine::log("java side: dropped picture ignored: the album is not open");
                return false;
            }
            state.albumWaiting = false;
        }
        engine::log("java side: album answers the dropped %s", path.c_str());
        answerAlbum(path);
        return true;
    }

    void setMultiTouch(bool on) {
        std::function<void(bool)> hook;
        {
            // The hook is copied here and called after the lock is released, so it may call back
            // into this object, for example getState, without a deadlock.
            std::lock_guard<std::mutex> lock(mutex);
            state.multiTouch = on;
            hook = multiTouchHook;
        }
        engine::log("java side: multi-touch %s", on ? "on" : "off");
        if (hook) hook(on);
    }

    // The switch for opening pages is checked before the address, so with it off even a malformed
    // address is just logged as a request. `what` serves the log lines alone.
    void openPage(const char* what, const std::string& url) {
        JavaSideSettings s = copySettings();
        if (!s.allowOpenPages) {
            engine::log("java side: %s page requested (opening pages is off)", what);
            return;
        }
        if (!isOpenableWebAddress(url)) {
            engine::log("java side: %s page not opened: \"%s\" is not an http(s) address", what, url.c_str());
            return;
        }
        CommandRunner run;
        {
            std::lock_guard<std::mutex> lock(mutex);
            run = runner;
        }
        engine::log("java side: opening the %s page %s", what, url.c_str());
        // An argument vector, never a shell: the address stays one argument.
        if (run) run({"xdg-open", url});
    }

    // The attachment is required: if it cannot be read no mail is written. It is read before the
    // outbox is made, so that failure leaves no new folder behind.
    void sendEmail(const std::string& subject, const std::string& body, const std::string& filePath) {
        JavaSideSettings s = copySettings();
        if (s.storageRoot.empty()) {
            engine::log("java side: e-mail not written: no storage root");
            return;
        }
        std::vector<uint8_t> attachment;
        std::string why;
        if (!detail::readFileUpTo(filePath, kMaxFileBytes, attachment, why)) {
            engine::log("java side: e-mail not written: attachment \"%s\" is %s", filePath.c_str(), why.c_str());
            return;
        }
        auto* files = engine::FileUtils::getInstance();
        std::string folder = outboxFolder(s);
        if (!files->createDirectory(folder)) {
            engine::log("java side: e-mail not written: cannot create %s", folder.c_str());
            return;
        }
        EmailDefinition mail;
        mail.subject = subject;
        mail.body = body;
        // Only the last part of the path goes into the mail, so the receiver does not see the
        // player's folders.
        mail.attachmentName = baseName(filePath);
        mail.attachmentType = EmlComposer::contentTypeFor(mail.attachmentName);
        mail.attachment = std::move(attachment);
        mail.date = engine::wallClockNow();
        // 10 fixed characters and 24 random ones make 34, within the 70 that MIME allows for a
        // boundary.
        mail.boundary = "=_cupcake_" + randomHex(24);
        std::string path = freshName(folder, "mail_", "eml");
        // Built from the file's own name plus 8 random digits, such as "mail_12345_3.eml." and the
        // digits before the "@", so mails from different runs differ even if their file names
        // match.
        mail.messageId = baseName(path) + "." + randomHex(8) + "@cupcake.localhost";
        if (!files->writeStringToFile(EmlComposer::compose(mail), path)) {
            engine::log("java side: e-mail not written: cannot write %s", path.c_str());
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            state.lastEmailPath = path;
        }
        engine::log("java side: e-mail written to %s", path.c_str());
    }

    void showAds(int type) {
        const char* name = adName(type);
        if (name) {
            engine::log("java side: ads: show %d (%s)", type, name);
        } else {
            engine::log("java side: ads: unknown ad type %d ignored", type);
        }
    }

    void setBannerVisible(bool visible) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            state.bannerVisible = visible;
        }
        engine::log("java side: ads: banner %s", visible ? "shown" : "hidden");
    }

    // Mutable so that the const copySettings can lock it.
    mutable std::mutex mutex;
    JavaSideSettings settings;
    JavaNatives natives;
    std::function<void(bool)> multiTouchHook = switchEngineMultiTouch;
    CommandRunner runner = spawnDetached;
    State state;
    // Raised under the mutex together with the change it announces, so a reader that sees the new
    // number also finds the new state.
    uint64_t previewSerial = 0;
    // Shared by photos and mails and raised before use, so the first name carries 1.
    unsigned sequence = 0;
    // Last, so that it is joined before anything it could use goes away.
    JavaThread worker;
};

// The handlers are registered one by one and stale temporaries are removed last. The strings must
// match the game's look-ups letter for letter, including spellings such as "openAlumn" and
// "setMultTouch".
DesktopJavaSide::DesktopJavaSide(JavaSideSettings settings, JavaNatives natives)
    : impl(std::make_shared<Impl>(std::move(settings), std::move(natives))) {
    auto& registry = JavaMethodRegistry::getInstance();
    // The handlers hold a weak pointer: a strong one in the registry would keep the Impl and its
    // worker thread alive.
    std::weak_ptr<Impl> weak = impl;
    auto add = [&](const char* cls, const char* name, const char* signature,
                   std::function<JavaValue(Impl&, const JavaArgs&)> body) {
        registry.registerStaticMethod(
            cls, name, signature,
            [weak, body](const JavaArgs& args) {
                // The lock yields a strong pointer for the length of the call, so the Impl cannot
                // vanish in the middle of a handler. Once it is gone, the call answers an empty
                // JavaValue.
                auto self = weak.lock();
                return self ? body(*self, args) : JavaValue{};
            },
            impl.get());
    };
    // Makes a handler that does nothing but log. It keeps the pointer, not the text, so the line
    // must be a string literal or live as long as the handler.
    auto logged = [](const char* line) {
        return [line](Impl&, const JavaArgs&) {
            engine::log("java side: %s", line);
            return JavaValue{};
        };
    };

    add(java::kCameraClass, "openCamera", "()V", [](Impl& self, const JavaArgs&) {
        {
            std::lock_guard<std::mutex> lock(self.mutex);
            self.state.cameraOpen = true;
            // Raised on each opening, even if the camera was already open; a host may redraw once
            // too often but does not miss a change.
            ++self.previewSerial;
        }
        engine::log("java side: camera open");
        return JavaValue{};
    });
    add(java::kCameraClass, "closeCamera", "()V", [](Impl& self, const JavaArgs&) {
        {
            std::lock_guard<std::mutex> lock(self.mutex);
            self.state.cameraOpen = false;
            ++self.previewSerial;
        }
        engine::log("java side: camera closed");
        return JavaValue{};
    });
    add(java::kCameraClass, "switchCamera", "()V", [](Impl& self, const JavaArgs&) {
        bool front;
        {
            std::lock_guard<std::mutex> lock(self.mutex);
            // The new value is also kept in a local, so the log line below can use it without the
            // lock.
            front = self.state.frontCamera = !self.state.frontCamera;
            ++self.previewSerial;
        }
        engine::log("java side: switched to the %s camera", front ? "front" : "back");
        return JavaValue{};
    });
    add(java::kCameraClass, "capture", "()V", [](Impl& self, const JavaArgs&) {
        self.capture();
        return JavaValue{};
    });
    add(java::kAlbumClass, "openAlumn", "()V", [](Impl& self, const JavaArgs&) {
        self.openAlbum();
        return JavaValue{};
    });
    // The settings are read at each call, so an address changed by setSettings shows at the next
    // one.
    add(java::kHelperClass, "getMoreGameUrl", "()Ljava/lang/String;",
        [](Impl& self, const JavaArgs&) { return JavaValue{self.copySettings().moreGameUrl}; });
    add(java::kGlViewClass, "setMultTouch", "(Z)V", [](Impl& self, const JavaArgs& args) {
        self.setMultiTouch(boolArg(args, 0));
        return JavaValue{};
    });

    add(java::kSystemFunctionClass, "showMoreGame", "()V", [](Impl& self, const JavaArgs&) {
        self.openPage("more games", self.copySettings().moreGamesPageUrl);
        return JavaValue{};
    });
    add(java::kSystemFunctionClass, "rating", "()V", [](Impl& self, const JavaArgs&) {
        self.openPage("rating", self.copySettings().ratingPageUrl);
        return JavaValue{};
    });
    add(java::kSystemFunctionClass, "sendEmailAndFilePic",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [](Impl& self, const JavaArgs& args) {
            // The argument order is subject, body, file path. A missing path becomes "".
            self.sendEmail(stringArg(args, 0), stringArg(args, 1), stringArg(args, 2));
            return JavaValue{};
        });
    add(java::kSystemFunctionClass, "getSdCardPath", "()Ljava/lang/String;",
        [](Impl& self, const JavaArgs&) { return JavaValue{self.copySettings().storageRoot}; });
    add(java::kSystemFunctionClass, "endSession", "()V", logged("end of session"));

    add(java::kAdsClass, "preloadAllAds", "()V", logged("ads: preload all"));
    add(java::kAdsClass, "showAds", "(I)V", [](Impl& self, const JavaArgs& args) {
        self.showAds(intArg(args, 0));
        return JavaValue{};
    });
    add(java::kAdsClass, "setBannerAdVisible", "(Z)V", [](Impl& self, const JavaArgs& args) {
        self.setBannerVisible(boolArg(args, 0));
        return JavaValue{};
    });
    add(java::kAdsClass, "requestFullScreenAd", "()V", logged("ads: full-screen ad requested"));
    add(java::kAdsClass, "requestCrossPromoAd", "()V", logged("ads: cross-promotion requested"));
    impl->removeStaleTemporaries();
}

DesktopJavaSide::~DesktopJavaSide() {
    // The Impl's address is the owner key given at registration. Removal comes before the member
    // is released, so no new look-up finds a handler while the worker runs its last answers.
    JavaMethodRegistry::getInstance().removeMethodsOf(impl.get());
}

JavaSideSettings DesktopJavaSide::getSettings() const { return impl->copySettings(); }

void DesktopJavaSide::setSettings(const JavaSideSettings& settings) {
    std::lock_guard<std::mutex> lock(impl->mutex);
    impl->settings = settings;
    // Raised even when the new settings equal the old ones, as they are not compared.
    ++impl->previewSerial;
}

engine::Image* DesktopJavaSide::newPreviewImage(int maxHeight) const {
    if (!getState().cameraOpen) return nullptr;
    std::vector<uint8_t> bytes;
    std::string ext, why;
    // Goes through photoBytes like a real shot, so a file the camera would refuse gives no preview
    // either. A configured file is decoded twice: to one row as a check, then below at the wanted
    // height.
    if (!impl->photoBytes(impl->copySettings(), bytes, ext, why)) {
        engine::log("java side: no camera preview: %s", why.c_str());
        return nullptr;
    }
    auto* image = new engine::Image();
    if (!image->initWithImageDataFitting(bytes.data(), bytes.size(), maxHeight)) {
        // The image is reference counted, so a failed one is dropped with release, not delete. On
        // success the caller takes over the reference.
        image->release();
        return nullptr;
    }
    return image;
}

// Starts at 0; opening, switching and closing the camera take it to 1, 2 and 3. Compare it with
// the last value seen; the number itself has no meaning.
uint64_t DesktopJavaSide::getPreviewSerial() const {
    std::lock_guard<std::mutex> lock(impl->mutex);
    return impl->previewSerial;
}

// A setMultTouch call that has already copied the old hook may still run it after this returns.
void DesktopJavaSide::setMultiTouchHook(std::function<void(bool)> hook) {
    std::lock_guard<std::mutex> lock(impl->mutex);
    impl->multiTouchHook = std::move(hook);
}

// With an empty runner, openPage still logs the page but starts no program.
void DesktopJavaSide::setCommandRunner(CommandRunner runner) {
    std::lock_guard<std::mutex> lock(impl->mutex);
    impl->runner = std::move(runner);
}

bool DesktopJavaSide::dropAlbumPicture(const std::string& path) { return impl->dropAlbumPicture(path); }

// Must not be called from inside a native that the worker is running: it would wait for its own
// task to end.
void DesktopJavaSide::waitUntilIdle() { impl->worker.waitUntilIdle(); }

std::thread::id DesktopJavaSide::workerThreadId() const { return impl->worker.id(); }

// A copy made under the lock, so its fields belong together but do not follow later changes.
DesktopJavaSide::State DesktopJavaSide::getState() const {
    std::lock_guard<std::mutex> lock(impl->mutex);
    return impl->state;
}

}  // namespace android
