// libFuzzer harness for the XML plist reader and writer behind engine::FileUtils.
// Not part of ctest; see tests/fuzz/build.sh.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/detail/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    auto* files = engine::FileUtils::getInstance();
    engine::ValueMap map = files->getValueMapFromData(reinterpret_cast<const char*>(data), size, "fuzz");
    if (!map.empty()) {
        // What was read must write and read back to the very same dictionary.
        std::string text = engine::detail::writePlist(engine::Value(map));
        engine::ValueMap again = files->getValueMapFromData(text.data(), text.size(), "fuzz again");
        if (again != map) std::abort();
    }
    return 0;
}
