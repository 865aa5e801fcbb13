#pragma once

#include <functional>
#include <string>
#include <vector>

namespace android {

/// Starts a program with an argument vector, never through a shell, so no
/// argument can change what runs. argv[0] is looked up in PATH. Answers
/// whether the program was started.
using CommandRunner = std::function<bool(const std::vector<std::string>& argv)>;

/// The real runner: posix_spawnp without waiting for the program; children
/// that have ended are reaped at the next call. A failure to start writes one
/// log line.
bool spawnDetached(const std::vector<std::string>& argv);

/// True for an http:// or https:// address without spaces or control
/// characters: what the Java side agrees to open as a page.
bool isOpenableWebAddress(const std::string& url);

}  // namespace android
