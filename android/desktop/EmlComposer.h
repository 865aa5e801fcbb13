#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/WallClock.h"

namespace android {

/// One e-mail with one attached file, as the desktop Java side saves it.
struct EmailDefinition {
    std::string from = "player@localhost";
    /// Free text; line breaks and other control characters become spaces.
    std::string subject;
    /// Free text (UTF-8), sent as it is.
    std::string body;
    /// The file name the receiver sees; any text (it is quoted or encoded).
    std::string attachmentName;
    /// The attachment's MIME type, e.g. "image/png".
    std::string attachmentType = "application/octet-stream";
    std::vector<uint8_t> attachment;
    engine::WallTime date;
    /// The multipart boundary; it must not be empty. Every part is base64, whose
    /// lines never start with "--", so any boundary is safe.
    std::string boundary = "=_cupcake_boundary";
    /// Without the angle brackets, e.g. "123.1@cupcake.localhost".
    std::string messageId;
};

/// Writes e-mails as standard Internet messages (RFC 5322 with MIME,
/// multipart/mixed, CRLF line ends): a .eml file any mail program opens.
class EmlComposer {
public:
    /// The whole message. Non-ASCII subjects become RFC 2047 encoded words;
    /// the body and the attachment are base64 in 76-character lines.
    static std::string compose(const EmailDefinition& mail);
    /// The MIME type for a file name's extension (png, jpg, jpeg; otherwise
    /// application/octet-stream).
    static std::string contentTypeFor(const std::string& fileName);
    /// "Sun, 27 Dec 2026 13:10:43 +0000" for the time, in UTC.
    static std::string formatDate(const engine::WallTime& time);
};

}  // namespace android
