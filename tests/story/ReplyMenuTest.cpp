#include <string>
#include <vector>

#include "story/ReplyMenu.h"
#include "ui/UiTest.h"

namespace {

class ReplyMenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadFont(2);
        // Two buttons share the menu's own picture, as a careless layout may.
        sharedId_ = AddImage("button_b", 40, 20);
        AddImage("reply_bg", 300, 200);
        std::string buttons;
        for (int i = 0; i < 4; ++i) {
            buttons += "<button x=\"10\" y=\"" + std::to_string(10 + 30 * i) +
                       "\" img_b=\"button_b\" img_s=\"button_b\" img_h=\"\"/>";
        }
        XmlFile file;
        ASSERT_TRUE(file.LoadText(
            "<reply font=\"2\" x=\"5\" y=\"6\" bg=\"reply_bg\" keyboard=\"true\">" + buttons +
            "<col_b r=\"0\" g=\"0\" b=\"0\"/><col_s r=\"200\" g=\"0\" b=\"0\"/>"
            "<col_h r=\"0\" g=\"0\" b=\"200\"/></reply>"));
        menu_.Load(file.Root("reply"));
    }

    uint32_t sharedId_ = 0;
    ReplyMenu menu_;
};

TEST_F(ReplyMenuTest, OneButtonPerReply) {
    menu_.SetReplies({"Gladly", ""});
    ASSERT_EQ(menu_.menu.buttons.size(), 4u);
    EXPECT_EQ(menu_.VisibleCount(), 2u);
    EXPECT_FALSE(menu_.menu.buttons[2].visible);
    // An empty reply still gives a button one space wide.
    EXPECT_GT(menu_.menu.buttons[1].w, 0);
    EXPECT_LT(menu_.menu.buttons[1].w, menu_.menu.buttons[0].w);

    menu_.SetReplies({"a", "b", "c", "d", "e"});
    EXPECT_EQ(menu_.VisibleCount(), 4u);

    // A click on the second button picks the second reply.
    const Button& second = menu_.menu.buttons[1];
    Send(menu_, events::Button(true, second.x + 1, second.y + 1));
    EXPECT_EQ(Send(menu_, events::Button(false, second.x + 1, second.y + 1)), 1);
}

// The rendered texts live under the menu's own names: the shared picture and
// the empty name keep what they showed.
// One bullet per reply shown, beside it; none for the rows left empty.
TEST_F(ReplyMenuTest, ABulletPerReplyShown) {
    AddImage("dot", 6, 6);
    XmlFile file;
    ASSERT_TRUE(file.LoadText(
        "<reply font=\"2\" x=\"5\" y=\"6\" bg=\"reply_bg\" bullet=\"dot\" bullet_x=\"-9\" "
        "bullet_y=\"4\"><button x=\"20\" y=\"10\" img_b=\"a\" img_s=\"a\" img_h=\"a\"/>"
        "<button x=\"20\" y=\"40\" img_b=\"a\" img_s=\"a\" img_h=\"a\"/>"
        "<button x=\"20\" y=\"70\" img_b=\"a\" img_s=\"a\" img_h=\"a\"/>"
        "<col_b r=\"0\" g=\"0\" b=\"0\"/><col_s r=\"200\" g=\"0\" b=\"0\"/>"
        "<col_h r=\"0\" g=\"0\" b=\"200\"/></reply>"));
    ReplyMenu bulleted;
    bulleted.Load(file.Root("reply"));
    bulleted.SetReplies({"Stay", "Go"});
    bulleted.Draw();
    const auto dots = graphics.DrawsOf(ImageId("dot"));
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].x, 11);
    EXPECT_EQ(dots[0].y, 14);
    EXPECT_EQ(dots[1].y, 44);
}

TEST_F(ReplyMenuTest, SharedPicturesUntouched) {
    menu_.SetReplies({"One", "Two"});
    EXPECT_EQ(ImageId("button_b"), sharedId_);
    EXPECT_FALSE(gImageCache.Loaded(ImageCache::kCommonSlot, ""));
    EXPECT_FALSE(gImageCache.Loaded(ImageCache::kScreenSlot, ""));
    const Button& first = menu_.menu.buttons[0];
    EXPECT_NE(first.imgNormal, menu_.menu.buttons[1].imgNormal);
    menu_.Draw();
    EXPECT_TRUE(graphics.DrewAt(TextureKind::kImage, "reply_bg", 5, 6));
    EXPECT_TRUE(graphics.Drew(TextureKind::kImage, first.imgNormal));
    EXPECT_FALSE(graphics.Drew(TextureKind::kImage, "button_b"));
}

// A font that is not loaded renders nothing: nothing is stored, the button
// stays hidden and nothing is drawn for it.
TEST_F(ReplyMenuTest, FailedRenderIsNotShown) {
    menu_.font = 9;
    menu_.SetReplies({"Lost"});
    EXPECT_EQ(menu_.VisibleCount(), 0u);
    EXPECT_FALSE(gImageCache.Loaded(ImageCache::kCommonSlot, ReplyMenu::ImageName(0, 'b')));
    graphics.draws.clear();
    menu_.Draw();
    EXPECT_EQ(graphics.draws.size(), 1u);  // the background only
}

}  // namespace
