#pragma once

#include <string>

namespace assetgen {

/// Builds an XML property list by hand, with stable indentation, so that the bytes never change between runs.
class Plist {
public:
    Plist();
    void beginDict();
    void endDict();
    void beginArray();
    void endArray();
    void key(const std::string& k);
    void string(const std::string& v);
    void integer(long long v);
    /// Reals are written with up to six significant digits.
    void real(double v);
    void boolean(bool v);
    /// Closes the root and returns the document.
    std::string finish();

private:
    void indent();
    std::string out;
    int depth = 0;
};

/// XML-escapes & < > " in text.
std::string xmlEscape(const std::string& s);

}  // namespace assetgen
