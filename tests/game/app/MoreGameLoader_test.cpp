#include "game/app/MoreGameLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "android/JavaClassNames.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/base/Random.h"
#include "engine/image/Image.h"
#include "engine/input/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "framework/ZBSystemFunction.h"
#include "tests/game/app/MoreGamesServer.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

using testing_support::closedPort;

/// PNG bytes of a width x height picture of one colour.
std::string pngOf(int width, int height) {
    // Four bytes per pixel, so 40 x 30 needs 4800 bytes. The size is widened before multiplying to
    // keep the product in size_t.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 230;
        rgba[i + 1] = 40;
        rgba[i + 2] = 40;
        rgba[i + 3] = 255;
    }
    Image image;
    image.initWithRawData(rgba.data(), rgba.size(), width, height);
    std::vector<uint8_t> png = image.encodePng(true);
    return std::string(png.begin(), png.end());
}

/// A valid 1-bit grey PNG of width x height, all black: a few kilobytes that
/// claim a picture of width x height x 4 bytes once decoded.
std::string tinyPngClaiming(uint32_t width, uint32_t height) {
    auto be32 = [](std::string& out, uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>(v >> s));
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& body) {
        be32(out, static_cast<uint32_t>(body.size()));
        std::string typed = std::string(type, 4) + body;
        out += typed;
        be32(out, static_cast<uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    };
    std::string ihdr;
    be32(ihdr, width);
    be32(ihdr, height);
    ihdr += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit, grey, deflate, no filter, not interlaced
    const std::vector<Bytef> rows(static_cast<size_t>(height) * (1 + (width + 7) / 8), 0);
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<Bytef> packed(packedSize);
    compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    chunk(png, "IEND", "");
    return png;
}

// Copies of the request's values, taken while the observer runs, so later checks do not need the
// request object.
struct SentRequest {
    std::string tag;
    std::string url;
    float connectTimeout;
};

// What a notification carried. A width of -1 marks an object that was not an Image, which tells it
// apart from an Image without pixels.
struct Posted {
    bool hasPixels;
    int width;
};

// Sets up the server, the document address and both recorders before each test, so a test body
// needs to give just the replies.
class MoreGameLoaderTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Both singletons are dropped before the recorders are attached, so that the observer
        // lands on the instance the test will use.
        HttpClient::destroyInstance();
        MoreGameLoader::destroyInstance();
        ASSERT_TRUE(server.isRunning());
        setDocumentUrl(server.url("/doc"));
        NotificationCenter::getInstance()->addObserver(
            this,
            [this](Ref* object) {
                auto* image = dynamic_cast<Image*>(object);
                posted.push_back({image && image->hasPixels(), image ? image->getWidth() : -1});
            },
            "kMoreGameLoadSucceed");
        MoreGameLoader::getInstance()->setSendObserver([this](HttpRequest* request) {
            sent.push_back({request->getTag(), request->getUrl(), request->getTimeoutForConnect()});
        });
    }
    void TearDown() override {
        HttpClient::destroyInstance();
        MoreGameLoader::destroyInstance();
        // Clears a random source set by a test, so the fixed number does not reach the next one.
        setArc4RandomSource(nullptr);
        GameFixture::TearDown();
    }

    void setDocumentUrl(const std::string& url) {
        // The settings are read, changed in one field and written back, which keeps the other Java
        // side settings as they were.
        android::JavaSideSettings settings = javaSide->getSettings();
        settings.moreGameUrl = url;
        javaSide->setSettings(settings);
    }
    /// Runs frames until `count` responses have been handled (10 s at most).
    bool runUntilFinished(int count) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The count covers the whole log since it was last cleared, not just the replies since
        // this call. One full exchange logs two such lines, for the document and for the icon.
        while (log.count("QD====>loading finshed!") < count) {
            // Giving up with false lets the caller's assertion fail instead of hanging the run.
            if (std::chrono::steady_clock::now() > end) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame runs after the last expected line, so work that follows the line can
        // finish before the checks.
        step();
        return true;
    }
    /// The loader's own lines (and the JNI look-up's), in order.
    std::vector<std::string> exchangeLines() const {
        static const char* const kPrefixes[] = {"D/from jni:", "QD====>", "error is here", "ResponseData is null",
                                                "recieve data is", "the json level", "icon url is", "more games:"};
        std::vector<std::string> out;
        for (const std::string& line : log.lines()) {
            for (const char* prefix : kPrefixes) {
                // Searching backwards from position 0 can match at the start of the line alone,
                // which makes this a prefix test. The break keeps a line from being stored twice.
                if (line.rfind(prefix, 0) == 0) {
                    out.push_back(line);
                    break;
                }
            }
        }
        return out;
    }

    testing_support::MoreGamesServer server;
    std::vector<SentRequest> sent;
    std::vector<Posted> posted;
};

TEST_F(MoreGameLoaderTest, FetchesTheDocumentThenTheIconAndPostsItWithTheLogLinesInOrder) {
    const std::string document = R"({"apps":[{"name":"Cake","icon":")" + server.url("/icon.png") + R"(","link":"x"}]})";
    server.setDocument(document);
    server.setIcon(pngOf(40, 30));
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(2));

    // Comparing whole vectors checks order and count together: an extra, absent or swapped line
    // fails. The Java look-up comes first because its result is the address in the second line.
    EXPECT_EQ(exchangeLines(), (std::vector<std::string>{
                                   "D/from jni: JNI: open method exit!",
                                   "QD====>loading icon url :: " + server.url("/doc"),
                                   "QD====>loading finshed!",
                                   "recieve data is " + document,
                                   "the json level name",
                                   "the json level icon",
                                   "icon url is " + server.url("/icon.png"),
                                   "QD====>loading finshed!",
                               }));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_TRUE(posted[0].hasPixels);
    EXPECT_EQ(posted[0].width, 40);
    EXPECT_EQ(server.hitsOf("/doc"), 1);
    EXPECT_EQ(server.hitsOf("/icon.png"), 1);
}

TEST_F(MoreGameLoaderTest, BothRequestsUseAThirtySecondConnectTimeOut) {
    server.setDocument(R"({"apps":[{"icon":")" + server.url("/icon.png") + R"("}]})");
    server.setIcon(pngOf(8, 8));
    // Starts from 5 seconds so that the 30 found after loadIcon must have been set by the loader.
    // The observer then shows that both requests carried it.
    HttpClient::getInstance()->setTimeoutForConnect(5.0f);
    MoreGameLoader::getInstance()->loadIcon();
    EXPECT_FLOAT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 30.0f);
    ASSERT_TRUE(runUntilFinished(2));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].tag, "Get_MoreGame");
    EXPECT_EQ(sent[0].url, server.url("/doc"));
    EXPECT_FLOAT_EQ(sent[0].connectTimeout, 30.0f);
    EXPECT_EQ(sent[1].tag, "Get_CCImage");
    EXPECT_EQ(sent[1].url, server.url("/icon.png"));
    EXPECT_FLOAT_EQ(sent[1].connectTimeout, 30.0f);
}

TEST_F(MoreGameLoaderTest, TwoExchangesInARowBothRunToTheEndAndBothPost) {
    server.setDocument(R"({"apps":[{"icon":")" + server.url("/icon.png") + R"("}]})");
    server.setIcon(pngOf(16, 16));
    // Both exchanges start before a frame runs, so they overlap. Four handled replies are awaited:
    // two documents and two icons.
    MoreGameLoader::getInstance()->loadIcon();
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(4));
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_EQ(server.hitsOf("/doc"), 2);
    EXPECT_EQ(server.hitsOf("/icon.png"), 2);
}

TEST_F(MoreGameLoaderTest, OneOfFiveIconsIsFetchedAsTheRandomNumberPicks) {
    server.setDocument(R"({"apps":[{"icon":")" + server.url("/icon/0") + R"("},{"icon":")" + server.url("/icon/1") +
                       R"("},{"icon":")" + server.url("/icon/2") + R"("},{"icon":")" + server.url("/icon/3") +
                       R"("},{"icon":")" + server.url("/icon/4") + R"("}]})");
    server.setIcon(pngOf(8, 8));
    setArc4RandomSource([] { return 13u; });  // 13 mod 5
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(2));
    // 13 mod 5 is 3, and counting from zero that is the fourth icon. The total of one hit shows
    // that the other four were not fetched.
    EXPECT_EQ(server.hitsOf("/icon/3"), 1);
    EXPECT_EQ(server.iconHits(), 1);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(MoreGameLoaderTest, AnIconThatIsNoPictureIsStillPostedWithoutPixels) {
    // One pixel over the side limit, so this is a valid PNG that must be refused for its width,
    // next to a body that is no picture at all.
    const std::string tooWide = pngOf(MoreGameLoader::kMaxIconSide + 1, 2);
    for (const std::string& body : {std::string("<html>not a picture</html>"), tooWide}) {
        posted.clear();
        // Without this the second round would still find the first round's two finished lines and
        // stop waiting at once.
        log.clear();
        server.setDocument(R"({"apps":[{"icon":")" + server.url("/icon.png") + R"("}]})");
        server.setIcon(body);
        MoreGameLoader::getInstance()->loadIcon();
        ASSERT_TRUE(runUntilFinished(2));
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_FALSE(posted[0].hasPixels);
    }
}

TEST_F(MoreGameLoaderTest, AnIconClaimingAHugePictureIsRefusedFromItsHeader) {
    // 16384 x 4096 pixels would be a 256 MB buffer; the body is a few kilobytes.
    const std::string huge = tinyPngClaiming(16384, 4096);
    ASSERT_LT(huge.size(), MoreGameLoader::kMaxIconSize);
    server.setDocument(R"({"apps":[{"icon":")" + server.url("/icon.png") + R"("}]})");
    server.setIcon(huge);
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(2));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_FALSE(posted[0].hasPixels);
    EXPECT_EQ(log.count("the picture is too large (16384x4096)"), 1);
}

TEST_F(MoreGameLoaderTest, AMissingJavaMethodSendsAnEmptyAddressThatFails) {
    // Removes the method the loader asks for the address. The look-up then yields an empty string,
    // which is still sent as a request and comes back as an error.
    android::JavaMethodRegistry::getInstance().unregisterStaticMethod("com/make/base/MyJinHelp", "getMoreGameUrl",
                                                                      "()Ljava/lang/String;");
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(1));
    std::vector<std::string> lines = exchangeLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "D/from jni: JNI: open method not exit!");
    EXPECT_EQ(lines[1], "QD====>loading icon url :: ");
    EXPECT_EQ(lines[2], "QD====>loading finshed!");
    // Just the start is compared, since the rest of the line is the client's own error text.
    EXPECT_EQ(lines[3].rfind("error is here ", 0), 0u) << lines[3];
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(server.hitsOf("/doc"), 0);
}

TEST_F(MoreGameLoaderTest, AServerThatIsDownEndsTheExchangeWithTheClientsError) {
    // The port was free a moment ago and has no listener, so the connection is refused. One
    // request is sent, and no icon request follows.
    setDocumentUrl("http://127.0.0.1:" + std::to_string(closedPort()) + "/doc");
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(1));
    EXPECT_TRUE(log.contains("error is here "));
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(sent.size(), 1u);
}

/// A document that ends the exchange after the first reply: no icon request, nothing posted.
struct DeadEndCase {
    const char* name;
    std::string document;  ///< "{icon}" stands for a good icon address
    // Text the log must contain; an empty string means that no line is checked for this case.
    const char* expectedLine;
};

// Joins the server fixture with the case table, so each document runs with its own server and
// recorders.
class MoreGameLoaderDeadEnds : public MoreGameLoaderTest, public testing::WithParamInterface<DeadEndCase> {};

TEST_P(MoreGameLoaderDeadEnds, MakeNoSecondRequestAndPostNothing) {
    std::string document = GetParam().document;
    for (size_t at; (at = document.find("{icon}")) != std::string::npos;) {
        document.replace(at, 6, server.url("/icon.png"));
    }
    server.setDocument(document);
    server.setIcon(pngOf(8, 8));
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(1));
    advance(0.2);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(server.iconHits(), 0);
    EXPECT_TRUE(posted.empty());
    // Every dead end says why, in a line of the loader's own.
    ASSERT_NE(*GetParam().expectedLine, '\0');
    EXPECT_TRUE(log.contains(GetParam().expectedLine)) << GetParam().expectedLine;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, MoreGameLoaderDeadEnds,
    testing::Values(DeadEndCase{"empty_body", "", "ResponseData is null"},
                    DeadEndCase{"invalid_json", R"({"apps":[{"icon":"{icon}"}])",
                                "more games: the document is not JSON, ignored"},
                    DeadEndCase{"icon_at_the_second_level", R"({"apps":{"icon":"{icon}"}})",
                                "more games: the document has no \"icon\" member at the third level, ignored"},
                    DeadEndCase{"empty_icon", R"({"apps":[{"icon":""}]})",
                                "more games: the document's \"icon\" is empty, ignored"},
                    DeadEndCase{"icon_at_the_fourth_level", R"({"apps":[{"more":{"icon":"{icon}"}}]})",
                                "the json level more"},
                    DeadEndCase{"not_a_web_address", R"({"apps":[{"icon":"file:///etc/passwd"}]})",
                                "the icon address is not http or https"},
                    DeadEndCase{"nested_too_deep", std::string(200, '[') + std::string(200, ']'),
                                "nests deeper than 64 levels"},
                    DeadEndCase{"document_over_the_cap",
                                R"({"apps":[{"icon":"{icon}","pad":")" + std::string(70 * 1024, 'p') + R"("}]})",
                                "is over the limit of 65536"},
                    DeadEndCase{"zero_byte_inside", std::string("{\"apps\":[]}\0tail", 16), "recieve data is "}),
    [](const testing::TestParamInfo<DeadEndCase>& info) { return std::string(info.param.name); });

TEST_F(MoreGameLoaderTest, TheReplyIsLoggedByItsLengthWithControlBytesEscaped) {
    // The length of 14 is given so that the zero byte and the x behind it stay in the body: 12
    // characters come before them.
    server.setDocument(std::string("{\n\"apps\":[]}\0x", 14));
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(1));
    // The newline shows as \x0a and the zero byte as \x00. The final x proves that the text is not
    // cut at the zero.
    EXPECT_TRUE(log.contains("recieve data is {\\x0a\"apps\":[]}\\x00x"));
}

TEST_F(MoreGameLoaderTest, ALongReplyIsLoggedCutWithItsLengthAndBytesBeyondAsciiEscaped) {
    // A valid document: "\xc3\xa9" (é) and a byte of 0xff in its strings, padded far past the cut.
    const std::string document = "{\"apps\":[{\"name\":\"Caf\xc3\xa9 \xff\",\"pad\":\"" + std::string(5000, 'p') + "\"}]}";
    server.setDocument(document);
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(1));
    std::string shown = "{\"apps\":[{\"name\":\"Caf\\xc3\\xa9 \\xff\",\"pad\":\"";
    // Of the document's first 300 bytes, the three above beyond ASCII became twelve characters.
    shown += std::string(MoreGameLoader::kMaxLoggedBytes - (shown.size() - 9), 'p');
    const std::string want = "recieve data is " + shown + "... (" + std::to_string(document.size()) + " bytes)";
    EXPECT_TRUE(log.contains(want)) << want;
    for (const std::string& line : log.lines()) {
        EXPECT_LT(line.size(), 4 * MoreGameLoader::kMaxLoggedBytes + 100) << line.substr(0, 80);
        for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line.substr(0, 80);
    }
}

TEST_F(MoreGameLoaderTest, AnIconBodyOverTheCapIsDroppedUndecoded) {
    server.setDocument(R"({"apps":[{"icon":")" + server.url("/icon.png") + R"("}]})");
    // One byte over the cap. Both replies are still counted as finished, but unlike a body that
    // merely fails to decode, this one leads to no notification.
    server.setIcon(std::string(MoreGameLoader::kMaxIconSize + 1, 'x'));
    MoreGameLoader::getInstance()->loadIcon();
    ASSERT_TRUE(runUntilFinished(2));
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(log.contains("is over the limit of 1048576"));
}

/// Picks from documents given as they are, with the random number fixed.
struct PickCase {
    const char* name;
    const char* document;
    // Stands in for the random source; the pick is this number modulo the count of icons found.
    uint32_t random;
    const char* expected;
    std::vector<std::string> levelLines;  ///< the "the json level" names, in order
};

// Needs no server, because the tests hand the document straight to the loader. TearDown still
// drops the loader and the random source, as both outlive a test.
class MoreGameLoaderPicks : public testing_support::GameFixture, public testing::WithParamInterface<PickCase> {
protected:
    void TearDown() override {
        MoreGameLoader::destroyInstance();
        setArc4RandomSource(nullptr);
        GameFixture::TearDown();
    }
};

TEST_P(MoreGameLoaderPicks, TakeTheFirstIconOfEachSecondLevelNode) {
    const uint32_t random = GetParam().random;
    setArc4RandomSource([random] { return random; });
    EXPECT_EQ(MoreGameLoader::getInstance()->getResultbyJsonKey(GetParam().document, "icon"), GetParam().expected);
    std::vector<std::string> levels;
    for (const std::string& line : log.lines()) {
        // 15 is the length of the searched prefix including its last space, so what remains is the
        // bare name, which may be empty.
        if (line.rfind("the json level ", 0) == 0) levels.push_back(line.substr(15));
    }
    EXPECT_EQ(levels, GetParam().levelLines);
}

// Second-level nodes offer their first icon, and the random number picks among them: with five, 5
// mod 5 gives u0 and 9 mod 5 gives u4. A node's walk stops at its icon, so y is not logged in the
// unread-members case, while z from another branch is; there 1 mod 2 gives u2. Array elements log
// an empty name. Text that is no JSON, has a tail or holds a bare scalar gives an empty result and
// logs no names.
INSTANTIATE_TEST_SUITE_P(
    Documents, MoreGameLoaderPicks,
    testing::Values(
        PickCase{"one_icon", R"({"apps":[{"name":"a","icon":"u1","later":"b"}]})", 0, "u1", {"name", "icon"}},
        PickCase{"five_nodes_first", R"({"a":[{"icon":"u0"},{"icon":"u1"},{"icon":"u2"},{"icon":"u3"},{"icon":"u4"}]})",
                 5, "u0", {"icon", "icon", "icon", "icon", "icon"}},
        PickCase{"five_nodes_last", R"({"a":[{"icon":"u0"},{"icon":"u1"},{"icon":"u2"},{"icon":"u3"},{"icon":"u4"}]})",
                 9, "u4", {"icon", "icon", "icon", "icon", "icon"}},
        PickCase{"two_icons_in_one_node", R"({"a":[{"icon":"first","icon":"second"}]})", 0, "first", {"icon"}},
        PickCase{"members_after_the_icon_unread", R"({"a":[{"x":1,"icon":"u1","y":2},{"icon":"u2"}],"b":{"c":{"z":0}}})",
                 1, "u2", {"x", "icon", "icon", "z"}},
        PickCase{"arrays_walked_like_objects", R"([[{"icon":"u"}]])", 0, "u", {"icon"}},
        PickCase{"array_elements_have_no_name", R"([[["u"]]])", 0, "", {""}},
        PickCase{"case_sensitive", R"({"a":[{"Icon":"u"}]})", 0, "", {"Icon"}},
        PickCase{"not_json", "icon", 0, "", {}},
        PickCase{"trailing_text", R"({"a":[{"icon":"u"}]} x)", 0, "", {}},
        PickCase{"scalar_root", R"("icon")", 0, "", {}},
        PickCase{"number_value_as_text", R"({"a":[{"icon":12}]})", 0, "12", {"icon"}}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST_F(MoreGameLoaderTest, TheGamesEndOfSessionReplacesTheFrameworksStandIn) {
    ZBSystemFunction().endSession();
    EXPECT_TRUE(log.contains("virtual void ZBSystemFunction::endSession()"));
    EXPECT_FALSE(log.contains("stand-in"));
    EXPECT_EQ(android::JavaMethodRegistry::getInstance().callsOf(android::java::kSystemFunctionClass, "endSession").size(),
              1u);
    EXPECT_TRUE(log.contains("java side: end of session"));
}

}  // namespace
