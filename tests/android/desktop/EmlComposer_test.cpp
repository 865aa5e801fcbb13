/*
 * Composes sample mails and reads them back with the separate parser in mime_reader. The tests
 * that build a mail start from sampleMail, change at most one field and hand the composed text to
 * parse, which returns the message headers and the parts, text first and attachment second. They
 * cover exact headers, line lengths, base64 padding, line breaks inside fields and non-ASCII text.
 */
#include "android/desktop/EmlComposer.h"

#include <gtest/gtest.h>

#include "tests/android/desktop/MimeReader.h"

namespace {

using android::EmailDefinition;
using android::EmlComposer;

// Date, boundary and message id are fixed so that header text can be compared exactly. The lone
// dot and the From line in the body are forms that mail transports and mailbox files treat
// specially.
EmailDefinition sampleMail() {
    EmailDefinition mail;
    mail.subject = "My cupcake";
    mail.body = "Look what I made!\nLine two.\n.\nFrom here";
    mail.attachmentName = "share 1.png";
    mail.attachmentType = "image/png";
    // 37 is odd, so every run of 256 bytes holds each byte value once, CR, LF and zero included.
    for (int i = 0; i < 1000; ++i) mail.attachment.push_back(static_cast<uint8_t>(i * 37));
    mail.date = engine::WallTime{1798376443, 0};
    mail.boundary = "=_cupcake_test";
    mail.messageId = "1.2@cupcake.localhost";
    return mail;
}

struct Parsed {
    mime_reader::Part message;
    std::vector<mime_reader::Part> parts;
};

// Uses EXPECT because the ASSERT macros need a void function. After a failure parts stays empty,
// so callers must assert its size before indexing.
Parsed parse(const std::string& eml) {
    Parsed parsed;
    auto message = mime_reader::parseEntity(eml);
    EXPECT_TRUE(message.has_value());
    if (!message) return parsed;
    parsed.message = *message;
    std::string boundary = mime_reader::parameter(message->headers["content-type"], "boundary");
    auto parts = mime_reader::splitMultipart(message->body, boundary);
    EXPECT_TRUE(parts.has_value());
    if (parts) parsed.parts = *parts;
    return parsed;
}

TEST(EmlComposer, WritesAMultipartMessageWhoseAttachmentDecodesToTheFileBytes) {
    EmailDefinition mail = sampleMail();
    std::string eml = EmlComposer::compose(mail);
    Parsed parsed = parse(eml);
    auto& headers = parsed.message.headers;
    EXPECT_EQ(headers["from"], "player@localhost");
    EXPECT_EQ(headers["date"], "Sun, 27 Dec 2026 13:00:43 +0000");
    EXPECT_EQ(headers["subject"], "My cupcake");
    EXPECT_EQ(headers["message-id"], "<1.2@cupcake.localhost>");
    EXPECT_EQ(headers["mime-version"], "1.0");
    EXPECT_EQ(headers["content-type"], "multipart/mixed; boundary=\"=_cupcake_test\"");
    ASSERT_EQ(parsed.parts.size(), 2u);

    auto& text = parsed.parts[0];
    EXPECT_EQ(text.headers["content-type"], "text/plain; charset=UTF-8");
    EXPECT_EQ(text.headers["content-transfer-encoding"], "base64");
    auto body = mime_reader::decodeBase64(text.body);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(std::string(body->begin(), body->end()), mail.body);

    auto& file = parsed.parts[1];
    EXPECT_EQ(file.headers["content-type"], "image/png; name=\"share 1.png\"");
    EXPECT_EQ(file.headers["content-disposition"], "attachment; filename=\"share 1.png\"");
    auto bytes = mime_reader::decodeBase64(file.body);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, mail.attachment);

    // Every line ends in CRLF and stays within the 78 characters mail wants.
    size_t pos = 0;
    while (pos < eml.size()) {
        auto eol = eml.find("\r\n", pos);
        // Without this stop, npos + 2 would wrap round to 1 and the scan would start again.
        ASSERT_NE(eol, std::string::npos);
        EXPECT_LE(eol - pos, 78u) << eml.substr(pos, eol - pos);
        EXPECT_EQ(eml.substr(pos, eol - pos).find('\n'), std::string::npos);
        pos = eol + 2;
    }
}

TEST(EmlComposer, AttachmentSizesAroundThePaddingBoundariesRoundTrip) {
    // 0 to 3 cover the empty file and each remainder by 3. 56 and 57 bytes both make 76 base64
    // characters, the first with one padding sign, while 58 make 80, too long for one line of 78.
    for (size_t size : {0u, 1u, 2u, 3u, 56u, 57u, 58u}) {
        SCOPED_TRACE(size);
        EmailDefinition mail = sampleMail();
        mail.attachment.assign(size, 0xAB);
        Parsed parsed = parse(EmlComposer::compose(mail));
        ASSERT_EQ(parsed.parts.size(), 2u);
        auto bytes = mime_reader::decodeBase64(parsed.parts[1].body);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(*bytes, mail.attachment);
    }
}

TEST(EmlComposer, LineBreaksInTheSubjectCannotAddHeaders) {
    EmailDefinition mail = sampleMail();
    mail.subject = "Hi\r\nBcc: someone@example.com\nX-Evil: 1";
    Parsed parsed = parse(EmlComposer::compose(mail));
    EXPECT_EQ(parsed.message.headers.count("bcc"), 0u);
    EXPECT_EQ(parsed.message.headers.count("x-evil"), 0u);
    // CR and LF each become one space, so CRLF leaves two and the bare LF one. The decoder returns
    // unencoded text unchanged, so the check fits either form.
    EXPECT_EQ(mime_reader::decodeEncodedWords(parsed.message.headers["subject"]),
              "Hi  Bcc: someone@example.com X-Evil: 1");
}

TEST(EmlComposer, NonAsciiSubjectsBecomeShortEncodedWordsThatDecodeBack) {
    EmailDefinition mail = sampleMail();
    std::string subject;
    // The literal is split before the e, which the hex escape would otherwise swallow. Each pass
    // adds 13 bytes, 390 in all, so one encoded word cannot hold them.
    for (int i = 0; i < 30; ++i) subject += "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8E\x82 ";
    mail.subject = subject;
    std::string eml = EmlComposer::compose(mail);
    Parsed parsed = parse(eml);
    std::string folded = parsed.message.headers["subject"];
    EXPECT_EQ(mime_reader::decodeEncodedWords(folded), subject);
    size_t pos = 0;
    while ((pos = folded.find("=?UTF-8?B?", pos)) != std::string::npos) {
        size_t end = folded.find("?=", pos + 10) + 2;
        EXPECT_LE(end - pos, 75u);
        pos = end;
    }
}

TEST(EmlComposer, FileNamesThatCannotBeQuotedArePercentEncoded) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // A double quote or non-ASCII byte brings the percent-encoded filename* form. Line breaks turn
    // into spaces, so that name still fits in quotes, and an empty name gets a fixed one.
    const Case cases[] = {
        {"pic.jpg", "attachment; filename=\"pic.jpg\""},
        {"a\"b.png", "attachment; filename*=UTF-8''a%22b.png"},
        {"caf\xC3\xA9.png", "attachment; filename*=UTF-8''caf%C3%A9.png"},
        {"x\r\nBcc: y.png", "attachment; filename=\"x  Bcc: y.png\""},
        {"", "attachment; filename=\"attachment\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmailDefinition mail = sampleMail();
        mail.attachmentName = c.name;
        Parsed parsed = parse(EmlComposer::compose(mail));
        ASSERT_EQ(parsed.parts.size(), 2u);
        EXPECT_EQ(parsed.parts[1].headers["content-disposition"], c.expected);
        EXPECT_EQ(parsed.message.headers.count("bcc"), 0u);
    }
}

TEST(EmlComposer, ContentTypesFollowTheExtension) {
    // Upper case and leading directories do not affect the match.
    EXPECT_EQ(EmlComposer::contentTypeFor("a/b/share.PNG"), "image/png");
    EXPECT_EQ(EmlComposer::contentTypeFor("x.jpg"), "image/jpeg");
    EXPECT_EQ(EmlComposer::contentTypeFor("x.jpeg"), "image/jpeg");
    EXPECT_EQ(EmlComposer::contentTypeFor("x.gif"), "application/octet-stream");
    EXPECT_EQ(EmlComposer::contentTypeFor("noext"), "application/octet-stream");
}

}  // namespace
