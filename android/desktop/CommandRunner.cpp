/*
 * Starts programs without waiting for them and decides which addresses may be opened. Started
 * process ids go into one list shared by all callers under a mutex, and each start first clears
 * out the children that have ended.
 */
#include "android/desktop/CommandRunner.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>

#include "engine/base/Log.h"

extern char** environ;

namespace android {

namespace {

std::mutex& childrenMutex() {
    static std::mutex m;
    return m;
}

std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

// Only our own children, by id: never a blanket wait that could steal another
// part of the program's child.
void reapEndedChildren() {
    auto& pids = children();
    for (auto it = pids.begin(); it != pids.end();) {
        int status = 0;
        pid_t done = waitpid(*it, &status, WNOHANG);
        // waitpid answers 0 while the child still runs. Its id means it has ended and -1 that it
        // can't be waited for, and in both cases the entry is dropped.
        it = done == 0 ? std::next(it) : pids.erase(it);
    }
}

}  // namespace

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) {
        engine::log("spawnDetached: no program");
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers refer to the strings in argv, which outlive the spawn call, so nothing is
    // copied.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::lock_guard<std::mutex> lock(childrenMutex());
    reapEndedChildren();
    pid_t pid = 0;
    int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        engine::log("spawnDetached: cannot start %s: %s", argv[0].c_str(), std::strerror(error));
        return false;
    }
    children().push_back(pid);
    return true;
}

bool isOpenableWebAddress(const std::string& url) {
    bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!scheme) return false;
    size_t prefix = url[4] == 's' ? 8 : 7;
    if (url.size() <= prefix) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace android
