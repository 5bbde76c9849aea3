// The table's pictures: the resource folder, the ordinary skin, the Pelmo skin, and the seat
// picture and logo the room attribute chooses.

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/system/Paths.h"
#include "view/GameClientView.h"

namespace {

// The tribute arrow grids name files by [giver][taker] screen seat; cells with the same screen
// direction share a file, the diagonal has none.
const char* const kArrowFile[4][4] = {
    {nullptr, "01", "02", "03"},
    {"10", nullptr, "03", "13"},
    {"20", "21", nullptr, "10"},
    {"21", "31", "01", nullptr},
};

}  // namespace

// Without the override, files are looked for in the "Morvelt" folder next to the executable. With
// it, the name is joined straight onto the given root and no "Morvelt" level is added, so the root
// must itself hold "image", "button" and the other folders. A variable set to nothing counts as
// unset.
std::string CGameClientView::GetResourcePath(const std::string& strName) {
    // The folder can be moved with MORVELT_RESOURCES (tests, a relocated install).
    if (const char* root = std::getenv("MORVELT_RESOURCES"); root && *root)
        return platform::JoinPath(root, strName);
    const std::string exe = platform::ExecutableFolder();
    // An unknown executable folder gives an empty path rather than a relative one, so callers have
    // to cope with an empty string.
    if (exe.empty())
        return {};
    return platform::JoinPath(platform::JoinPath(exe, "Morvelt"), strName);
}

// Swaps the picture of an image that may already hold one. Callers pass c_str() of a temporary
// path; that string lives until the call ends, so pszPath must not be kept beyond it.
void CGameClientView::ReloadImage(CSkinImage* pImage, const char* pszPath) {
    // The old picture goes before the new file is tried, so a failed load does not leave the
    // previous skin's picture on show.
    if (!pImage->IsNull())
        pImage->Destroy();
    pImage->LoadFromFile(pszPath);
}

// Gives every picture, button and panel its ordinary look. LoadPelmoSkin and ApplyCommandLine
// replace some of these afterwards; running this later than they do would put the ordinary
// pictures back over the skin.
void CGameClientView::LoadImages() {
    // Unlike ReloadImage, this does not release a picture first, so it is meant for images that
    // are still empty.
    auto load = [](CSkinImage& image, const char* name) {
        image.LoadFromFile(GetResourcePath(name));
    };

    // The table's pictures, each from its file in the resource folder.
    const std::pair<CSkinImage*, const char*> pictures[] = {
        {&m_ImageBlock, "image\\block.png"},
        {&m_ImageLogo, "image\\logo.png"},
        {&m_ImageCorner[0], "image\\corner1.png"},
        {&m_ImageCorner[1], "image\\corner2.png"},
        {&m_ImageCorner[2], "image\\corner3.png"},
        {&m_ImageCorner[3], "image\\corner4.png"},
        {&m_ImageTop, "image\\top.png"},
        {&m_ImageBottom, "image\\bottom.png"},
        {&m_ImageLeft, "image\\left.png"},
        {&m_ImageRight, "image\\right.png"},
        {&m_ImageChangeSeat, "PelmoImg\\ChangeSeat.png"},
        {&m_ImageCardTypeTime, "PelmoImg\\CardTypeTime.png"},
        {&m_ImageLevelCard, "image\\LevelCard.png"},
        {&m_ImageLevelY, "image\\level_Y.png"},
        {&m_ImageLevelYL, "image\\level_YL.png"},
        {&m_ImageLevelB, "image\\level_B.png"},
        {&m_ImageLevelBL, "image\\level_BL.png"},
        {&m_ImagePelmoLevelInfo, "PelmoImg\\LeveInfo.png"},
        {&m_ImagePelmoLevelCard, "PelmoImg\\LevelCard.png"},
        {&m_ImageGameCount, "image\\GameCount.png"},
        {&m_ImageCountNum, "image\\CountNum.png"},
        {&m_ImageReady, "image\\ready.png"},
        {&m_ImageTribute, "image\\Tribute.png"},
        {&m_ImagePass, "image\\pass.png"},
        {&m_ImageTrust, "image\\Trust.png"},
        {&m_ImageOffLine, "image\\OffLine.png"},
        {&m_ImageClock, "image\\clock.png"},
        {&m_ImageClockNum, "image\\ClockNum.png"},
        {&m_ImageClockArrow, "image\\ClockArrow.png"},
        {&m_ImageFirstOutTitle, "image\\FirstOutTitle.png"},
        {&m_ImageMouseWheel, "image\\mousewheel.png"},
        {&m_ImageMaxCard, "image\\MaxCard.png"},
        {&m_ImageTipsChangeChair, "PelmoImg\\Tips_ChangeChair.png"},
        {&m_ImageRemainNum, "image\\RemainNum.png"},
        {&m_ImagePelmoBegin, "PelmoImg\\PelmoBegin.png"},
        {&m_ImageTimesSign, "EndDlg\\X.png"},
        {&m_ImageWaitPay, "Pay_Return\\WaitPay.png"},
        {&m_ImageWaitReturn, "Pay_Return\\WaitReturn.png"},
    };
    // The table holds addresses of members, so loading through the pointer fills the view's own
    // image. A new picture needs only a new row.
    for (const auto& [image, name] : pictures)
        load(*image, name);
    // Two separate shadow objects are filled from the same file, so a change to that file shows in
    // both.
    m_imgTrustShadow.LoadImageFile(GetResourcePath("image\\GameEndShadow.png"));
    m_imgStartShadow.LoadImageFile(GetResourcePath("image\\GameEndShadow.png"));
    m_imgChouseCard.LoadImageFile(GetResourcePath("PelmoImg\\ChouseCard.png"));
    // Both arrow arrays are flat, with the giver as row and the taker as column: slot = g * 4 + t.
    // For giver 1 and taker 2 the cell is "03", so slot 6 gets P_03.png and R_03.png.
    for (int g = 0; g < 4; ++g) {
        for (int t = 0; t < 4; ++t) {
            // A seat pays no tribute to itself, so slots 0, 5, 10 and 15 are never loaded, and
            // building a std::string from their null entries would be undefined.
            if (!kArrowFile[g][t])
                continue;
            // A std::string is needed here because two plain character pointers cannot be joined
            // with +.
            const std::string cell = kArrowFile[g][t];
            load(m_imgTributeArrowPay[g * 4 + t], ("Pay_Return\\P_" + cell + ".png").c_str());
            load(m_imgTributeArrowReturn[g * 4 + t], ("Pay_Return\\R_" + cell + ".png").c_str());
        }
    }

    // The buttons' pictures.
    const std::pair<CUIButton*, const char*> buttons[] = {
        {&m_btChangeMode, "button\\bt_ChangeMode.png"},
        {&m_btSort, "button\\bt_Sort.png"},
        {&m_btReSort, "button\\bt_ReSort.png"},
        {&m_btLastTurn, "button\\bt_LastTurn.png"},
        {&m_btScore, "button\\bt_Score.png"},
        {&m_btTrust, "button\\Trust_ON.png"},
        {&m_btUnTrust, "button\\Trust_OFF.png"},
        {&m_btGetMoney, "PelmoImg\\GetMoney.png"},
        {&m_btOutCard, "button\\bt_OutCard.png"},
        {&m_btPass, "button\\bt_Pass.png"},
        {&m_btAutoOut, "button\\bt_AutoOut.png"},
        {&m_btStart, "button\\bt_Start.png"},
        {&m_btPay, "button\\bt_Pay.png"},
        {&m_btReturn, "button\\bt_Return.png"},
        {&m_btThree2, "button\\bt_Three2.png"},
        {&m_btThreeLine, "button\\bt_ThreeL.png"},
        {&m_btDoubleLine, "button\\bt_DoubleL.png"},
        {&m_btBomb, "button\\BT_Bomb.png"},
        {&m_btSingleLine, "button\\bt_SingleL.png"},
        {&m_btQuarte, "button\\bt_Quarte.png"},
        {&m_btMoveL, "button\\bt_MoveL.png"},
        {&m_btMoveR, "button\\bt_MoveR.png"},
        {&m_btReplay, "button\\replay.png"},
        {&m_btReStop, "button\\restop.png"},
        {&m_btReReplay, "button\\rereplay.png"},
        {&m_btReNext, "button\\renext.png"},
        {&m_btRePrev, "button\\reprev.png"},
        {&m_btReOpen, "button\\reopen.png"},
    };
    for (const auto& [bt, name] : buttons)
        bt->LoadImageFile(GetResourcePath(name).c_str());
    // The mode button has two hover pictures besides its normal one. LoadPelmoSkin replaces only
    // the normal picture and makes no call for these.
    m_btChangeMode.LoadHoverImagesFile(GetResourcePath("button\\Title_V.png").c_str(),
                                       GetResourcePath("button\\Title_H.png").c_str());

    // The panels below take a folder instead of a file and pick their own pictures from it.
    // Trailing slashes are cut, so "x/EndDlg/" is passed on as "x/EndDlg".
    auto folder = [](const char* name) {
        std::string path = GetResourcePath(name);
        // The empty test must come first: GetResourcePath can return an empty string, and back()
        // on that is undefined.
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        return path;
    };
    // Three panels, m_EndInfo, m_PelmoEndInfo and m_TreasureEndInfo, read the same "EndDlg"
    // folder, so replacing a file there can affect each of them.
    m_EndInfo.LoadImages(folder("EndDlg"));
    m_PelmoEndInfo.LoadImages(folder("EndDlg"));
    m_HistoryInfo.LoadImages(folder("HistoryDlg"));
    m_TVScoreInfo.LoadImages(folder("ScoreInfo_TV"));
    m_MatchEnd.LoadImages(folder("MatchEnd"));
    m_OstrelMatchEnd.LoadImages(folder("OstrelMatchEnd"));
    m_TreasureEndInfo.LoadImages(folder("EndDlg"));
    m_FalmoEndDlg.LoadImages(folder("FalmoEndDlg"));

    m_DigitTimes[0].Load("", GetResourcePath("PelmoImg\\Times.png"));
    m_DigitTimes[1].Load("", GetResourcePath("PelmoImg\\Times.png"));

    m_ChooseMode.LoadImageFile(GetResourcePath("ChooseMode\\bg.png").c_str());
    m_ChooseMode.m_btModeH.LoadImageFile(GetResourcePath("ChooseMode\\Mode_H.png").c_str());
    m_ChooseMode.m_btModeV.LoadImageFile(GetResourcePath("ChooseMode\\Mode_V.png").c_str());
    m_ChooseMode.m_chkRemember.LoadImageFile(GetResourcePath("ChooseMode\\Check.png").c_str());
    // The box starts ticked, so a mode choice is sent with the "remember" value 2 unless the
    // player clears it first; see OnCommand.
    m_ChooseMode.m_chkRemember.SetCheck(true);
}

// Lays the Pelmo pictures over the ordinary ones. It is a partial skin: buttons not named here,
// such as pay, return, move and the replay controls, keep what LoadImages gave them. Nothing here
// restores the ordinary look; that takes loading the ordinary files again.
void CGameClientView::LoadPelmoSkin() {
    auto button = [](CUIButton& bt, const char* name) {
        bt.LoadImageFile(GetResourcePath(name).c_str());
    };
    // The block picture was already filled by LoadImages, hence ReloadImage and not a bare load.
    ReloadImage(&m_ImageBlock, GetResourcePath("PelmoImg\\block.png").c_str());
    button(m_btChangeMode, "PelmoImg\\bt_ChangeMode.png");
    button(m_btSort, "PelmoImg\\bt_Sort.png");
    button(m_btReSort, "PelmoImg\\bt_ReSort.png");
    button(m_btLastTurn, "PelmoImg\\bt_LastTurn.png");
    button(m_btScore, "PelmoImg\\bt_Score.png");
    button(m_btTrust, "PelmoImg\\Trust_ON.png");
    button(m_btOutCard, "PelmoImg\\bt_OutCard.png");
    button(m_btPass, "PelmoImg\\bt_Pass.png");
    button(m_btAutoOut, "PelmoImg\\bt_AutoOut.png");
    button(m_btStart, "PelmoImg\\bt_Start.png");
    button(m_btThree2, "PelmoImg\\bt_Three2.png");
    button(m_btThreeLine, "PelmoImg\\bt_ThreeL.png");
    button(m_btDoubleLine, "PelmoImg\\bt_DoubleL.png");
    button(m_btBomb, "PelmoImg\\BT_Bomb.png");
    button(m_btSingleLine, "PelmoImg\\bt_SingleL.png");
    button(m_btQuarte, "PelmoImg\\bt_Quarte.png");
    // The history panel's background and OK button are replaced from outside the panel, so this
    // has to follow the panel's own LoadImages call.
    ReloadImage(&m_HistoryInfo.m_imgBG, GetResourcePath("PelmoImg\\historyBg.png").c_str());
    button(m_HistoryInfo.m_btOK, "PelmoImg\\historyOk.png");
    // Only the two mode buttons of the chooser change; its background and check box stay as
    // LoadImages left them.
    m_ChooseMode.m_btModeH.LoadImageFile(GetResourcePath("ChooseMode\\Pelmo_Mode_H.png").c_str());
    m_ChooseMode.m_btModeV.LoadImageFile(GetResourcePath("ChooseMode\\Pelmo_Mode_V.png").c_str());
}

namespace {

// One rule of the attribute table: a range of attributes and the look it selects.
struct AttributeRow {
    // Both ends are included, so a single attribute is written with lo equal to hi, and {517, 518}
    // covers exactly two.
    WORD lo, hi;  // the attributes lo..hi
    // True lays the Pelmo skin over the current pictures; false leaves them alone and does not
    // undo a skin applied earlier.
    bool pelmoSkin;
    const char* show;  // nullptr: no seat picture
    // Must not be null: unlike show, it is turned into a path without a test.
    const char* logo;
};

// The first row that holds the attribute decides; the last row holds every value.
constexpr AttributeRow kAttributeRows[] = {
    {128, 128, false, "MatchLogo\\MatchShow128.png", "MatchLogo\\Matchlogo128.png"},
    {512, 512, false, "MatchLogo\\MatchShow128.png", "MatchLogo\\Matchlogo128.png"},
    {256, 256, false, "MatchLogo\\MatchShow256.png", "image\\logo.png"},
    {1, 1, false, "MatchLogo\\MatchShow1.png", "MatchLogo\\Matchlogo1.png"},
    {515, 515, false, "MatchLogo\\MatchShow515.png", "MatchLogo\\Matchlogo515.png"},
    {516, 516, false, "MatchLogo\\MatchShow516.png", "MatchLogo\\Matchlogo516.png"},
    {0, 0, false, "MatchLogo\\MatchNormal.png", "image\\logo.png"},
    {4, 4, true, nullptr, "PelmoImg\\logo.png"},
    {517, 518, false, "MatchLogo\\MatchShow517.png", "MatchLogo\\Matchlogo517.png"},
    {519, 519, false, "MatchLogo\\MatchShow519.png", "image\\logo.png"},
    {520, 520, true, "MatchLogo\\MatchNormal.png", "MatchLogo\\Matchlogo520.png"},
    {525, 525, true, "MatchLogo\\MatchNormal.png", "MatchLogo\\Matchlogo525.png"},
    {526, 526, true, "MatchLogo\\MatchNormal.png", "MatchLogo\\Matchlogo526.png"},
    {521, 521, true, "MatchLogo\\MatchNormal.png", "MatchLogo\\521.png"},
    {522, 522, false, "MatchLogo\\MatchShow522.png", "MatchLogo\\Matchlogo516.png"},
    {531, 630, false, "MatchLogo\\MatchShow531.png", "MatchLogo\\MatchLogo531.png"},
    {631, 631, true, "MatchLogo\\MatchShow631.png", "MatchLogo\\MatchLogo631.png"},
    {632, 632, true, "MatchLogo\\MatchShow632.png", "MatchLogo\\MatchLogo632.png"},
    {634, 634, false, "MatchLogo\\MatchShow634.png", "MatchLogo\\MatchLogo634.png"},
    {0, 0xFFFF, false, "MatchLogo\\MatchNormal.png", "image\\logo.png"},
};

}  // namespace

// Reads the room attribute and dresses the table for it. Attribute 600 falls in 531..630 and gets
// MatchShow531.png; 523 has no row of its own, so the last row gives it MatchNormal.png and the
// ordinary logo.
int CGameClientView::ApplyCommandLine(const char* pszCommandLine) {
    // A null command line is read as an empty one, so the lookup never receives a null pointer.
    m_wMatchAttribute = GetGameAttribute(pszCommandLine ? pszCommandLine : "", "/Attribute:");
    for (const AttributeRow& row : kAttributeRows) {
        if (m_wMatchAttribute < row.lo || m_wMatchAttribute > row.hi)
            continue;
        if (row.pelmoSkin)
            LoadPelmoSkin();
        // The row for attribute 4 has no seat picture, so m_ImageMatchShow keeps whatever it held
        // before.
        if (row.show)
            ReloadImage(&m_ImageMatchShow, GetResourcePath(row.show).c_str());
        ReloadImage(&m_ImageMatchLogo, GetResourcePath(row.logo).c_str());
        // Stopping at the first match is essential, because the last row matches everything.
        // Without it, attribute 520 would get its own logo and then lose it to image\logo.png.
        break;
    }
    // These are the two attributes that share the 128 pictures in the table. The test is separate
    // from the rows, so a new attribute that needs card back style 2 must be added here as well.
    const bool styleTwo = m_wMatchAttribute == 128 || m_wMatchAttribute == 512;
    SetCardBackStyle(styleTwo ? 2 : 3);
    return 0;
}
