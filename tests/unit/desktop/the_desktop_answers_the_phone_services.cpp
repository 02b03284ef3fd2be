#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/string_table.h"
#include "game/platform/game_activity.h"
#include "game/platform/game_center.h"
#include "game/platform/java_bridge.h"
#include "game/platform/social_center.h"
#include "hosts/desktop/window/desktop_services.h"
#include "hosts/desktop/window/share_address.h"

namespace {

using desktop::DesktopServices;

// The two callbacks hold a pointer to this object, so an Answers must stay where it was made: a
// copy would still write into the lists of the first.
struct Answers {
    std::vector<std::string> opened, notes;
    DesktopServices services{[this](const std::string& a) { opened.push_back(a); },
                             [this](const std::string& n) { notes.push_back(n); }};
};

TEST(ShareAddresses, EncodeEveryByteOutsideTheUnreservedSetUtf8Included) {
    EXPECT_EQ(desktop::percentEncoded("a-b_c.d~e"), "a-b_c.d~e");
    // Encoding goes byte by byte, so one Japanese character of three UTF-8 bytes becomes three
    // escapes.
    EXPECT_EQ(desktop::percentEncoded("【勇】 #x&y=z\n\"'"),
              "%E3%80%90%E5%8B%87%E3%80%91%20%23x%26y%3Dz%0A%22%27");
}

TEST(ShareAddresses, NameEachServicesPostingPage) {
    EXPECT_EQ(desktop::shareAddress("openTwitterPost", "a b"),
              "https://twitter.com/intent/tweet?text=a%20b");
    EXPECT_EQ(desktop::shareAddress("openLINEPost", "a&b"), "https://line.me/R/share?text=a%26b");
    // The Facebook page takes a link and no text, so the first address is cut out of the message
    // up to the next white space. Without a link there is no page to open.
    EXPECT_EQ(desktop::shareAddress("openFacebookPost", "won! \nhttps://x.example/a?b=1 \nmore"),
              "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fx.example%2Fa%3Fb%3D1");
    EXPECT_EQ(desktop::shareAddress("openFacebookPost", "no link"), std::nullopt);
    EXPECT_EQ(desktop::shareAddress("openURL", "x"), std::nullopt);
}

TEST(DesktopServices, OpenTheSharePagesWithTheTextAndItsExtra) {
    Answers a;
    // The extra is joined on with a space, but an empty one leaves no space at the end. Shell
    // characters in the text reach the opener as percent escapes.
    a.services.call("com/lumbrovak/socialcenter/SocialCenter", "openTwitterPost",
                    {"勝った; rm -rf ~", ""});
    a.services.call("com/lumbrovak/gameactivity/GameActivity", "openLINEPost", {"a", "b"});
    EXPECT_EQ(
        a.opened,
        (std::vector<std::string>{
            "https://twitter.com/intent/tweet?text=%E5%8B%9D%E3%81%A3%E3%81%9F%3B%20rm%20-rf%20~",
            "https://line.me/R/share?text=a%20b"}));
    EXPECT_TRUE(a.notes.empty());
}

TEST(DesktopServices, NoteWhatOnlyThePhoneHasAndLeaveTheRestAlone) {
    Answers a;
    for (const char* method : {"showLeaderboard", "showAchievements", "openHouseAppList",
                               "showWallAd", "reportScore", "showHouseAd", "openReviewDialog"}) {
        a.services.call("any", method, {});
    }
    a.services.call("any", "openFacebookPost", {"no link here"});
    // An address of another scheme is dropped without a note; the https one below is opened.
    a.services.call("any", "openURL", {"file:///etc/passwd"});
    a.services.call("any", "openURL", {"https://example.org/"});
    const engine::StringTable& texts = engine::StringTable::shared();
    const std::string ranking = texts.get(DesktopServices::kRankingNote);
    const std::string moreApps = texts.get(DesktopServices::kMoreAppsNote);
    // Leaderboard and achievements share one note, as do the app list and the wall ad, and the
    // post without a link gets the third. Reporting a score, house ads and the review dialog stay
    // silent.
    EXPECT_EQ(a.notes, (std::vector<std::string>{ranking, ranking, moreApps, moreApps,
                                                 texts.get(DesktopServices::kShareNote)}));
    EXPECT_EQ(ranking, "ランキングはスマートフォン版で見られます\n(the ranking is on the phone)");
    EXPECT_EQ(a.opened, (std::vector<std::string>{"https://example.org/"}));
}

// Without a Java VM every call fails its lookup; the stand-in hears of each one.
TEST(JavaBridgeStandIn, HearsEveryCallTheJavaPartCannotTakeUntilRemoved) {
    std::vector<std::string> heard;
    JavaBridge::setStandIn([&](const char* cls, const char* method,
                               std::initializer_list<JavaArg> args) {
        std::string line = std::string(cls) + "." + method;
        for (const JavaArg& arg : args)
            line +=
                " " + (arg.kind == JavaArg::Kind::String ? arg.text : std::to_string(arg.number));
        heard.push_back(line);
    });
    GameCenter::showLeaderboard(GameCenter::kBoardStageProgress);
    // The missing extra arrives as an empty string, which is why the expected line ends in a
    // space.
    SocialCenter::openTwitterPost("勇者", nullptr);
    GameCenter::reportScore("BoardStageProgress", 7);
    JavaBridge::setStandIn(nullptr);
    GameActivity::openHouseAppList();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "com/lumbrovak/gameactivity/GameActivity.showLeaderboard",
                         "com/lumbrovak/socialcenter/SocialCenter.openTwitterPost 勇者 ",
                         "com/lumbrovak/gameactivity/GameActivity.reportScore BoardStageProgress 7",
                     }));
}

}  // namespace
