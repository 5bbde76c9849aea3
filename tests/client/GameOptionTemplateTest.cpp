/*
 * Creates the options dialog straight from its template on the headless host, without CGameOption,
 * and checks how the controls behave on their own. Each test gets a newly created dialog, so
 * clicks do not carry over between tests. Every radio button is clicked in turn, which leaves the
 * last one of each group selected for the closing checks.
 */
#include "client/GameOptionTemplate.h"

#include <gtest/gtest.h>

#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/SkinDialog.h"

namespace {

class GameOptionTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dialog.SetTemplate(GameOptionTemplate());
        // A fatal failure here makes the test framework skip the test body.
        ASSERT_TRUE(m_dialog.Create());
    }

    platform::HeadlessHost m_host{{1280, 1024}};
    CSkinDialog m_dialog{IDD_GAME_OPTION};
};

TEST_F(GameOptionTemplateTest, RadioGroupsFollowTheirBindings) {
    // The 0 fills up the two-button group and is skipped in both loops.
    const int groups[][3] = {
        {IDC_OPTION_SELF_AUTO, IDC_OPTION_SELF_PROMPT, IDC_OPTION_SELF_NEVER},
        {IDC_OPTION_LOOKON_AUTO, IDC_OPTION_LOOKON_PROMPT, IDC_OPTION_LOOKON_NEVER},
        {IDC_OPTION_ANTICLOCKWISE, IDC_OPTION_CLOCKWISE, 0},
    };
    for (const auto& group : groups) {
        for (int pick : group) {
            if (pick == 0) {
                continue;
            }
            ASSERT_TRUE(m_dialog.ClickControl(pick)) << pick;
            for (int id : group) {
                if (id != 0) {
                    EXPECT_EQ(m_dialog.IsDlgButtonChecked(id) != 0, id == pick)
                        << pick << " " << id;
                }
            }
        }
    }
    // A click in one group leaves the others as they were.
    EXPECT_TRUE(m_dialog.IsDlgButtonChecked(IDC_OPTION_SELF_NEVER));
    EXPECT_TRUE(m_dialog.IsDlgButtonChecked(IDC_OPTION_LOOKON_NEVER));
}

TEST_F(GameOptionTemplateTest, HiddenAndReadOnlyControls) {
    EXPECT_FALSE(m_dialog.IsDlgItemVisible(IDC_OPTION_BROWSE_BGM));
    EXPECT_FALSE(m_dialog.IsDlgItemVisible(IDC_OPTION_VOICE_DIALECT));
    EXPECT_TRUE(m_dialog.IsDlgItemVisible(IDC_OPTION_VOICE_MANDARIN));
    // A hidden control refuses the click and reports it by returning false.
    EXPECT_FALSE(m_dialog.ClickControl(IDC_OPTION_BROWSE_BGM));
    // The replay folder changes only through its button.
    m_dialog.SetDlgItemText(IDC_OPTION_REPLAY_PATH, "/home/a/replay/");
    // Typing is refused, although the program itself could set the text just before.
    EXPECT_FALSE(m_dialog.TypeText(IDC_OPTION_REPLAY_PATH, "/etc/"));
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_OPTION_REPLAY_PATH), "/home/a/replay/");
    EXPECT_EQ(m_dialog.GetDefaultButton(), IDOK);
}

}  // namespace
