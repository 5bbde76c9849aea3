#pragma once
// CGameClientView: the window the table is drawn in. The game dialog holds one view and drives
// it through its setters and by reaching into its public members (buttons, hand controls,
// panels, sprite manager, display fields). The view draws everything into one back buffer, 12
// pixels wider and higher than its client area, and copies it to the window in one block from
// the shake origin; it turns its buttons and the mouse into the dialog's private messages.
//
// The class spans seven files:
//   GameClientView.cpp         construction, reset, OnCreate (controls and panels), messages
//   GameClientViewDraw.cpp     drawing the table layer by layer into the back buffer
//   GameClientViewImages.cpp   the pictures: resource folder, ordinary and Pelmo skins, seats
//   GameClientViewInput.cpp    commands and mouse rules
//   GameClientViewLayout.cpp   the layout file's points and the placements that follow
//   GameClientViewState.cpp    the per-seat display state the dialog sets, name shortening
//   GameClientViewTimers.cpp   window timers: sprites, shake, tribute animation, tip, clocks

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame/GameFrameView.h"
#include "platform/frame/ShowView.h"
#include "platform/frame/ShowViewManager.h"
#include "platform/graphics/DrawListDC.h"
#include "platform/graphics/PicturePrefetch.h"
#include "platform/graphics/SkinImage.h"
#include "platform/graphics/SurfacePrefault.h"
#include "platform/system/Markup.h"
#include "platform/system/Types.h"
#include "platform/system/WebPageOpener.h"
#include "view/GameLevelManager.h"
#include "view/LayoutPoints.h"
#include "view/LayoutReader.h"
#include "view/LevelInfo.h"
#include "view/MorveltCardControl.h"
#include "view/panels/FalmoEndDlg.h"
#include "view/panels/UIEndInfo.h"
#include "view/panels/UIHistoryInfo.h"
#include "view/panels/UIMatchEnd.h"
#include "view/panels/UIOstrelMatchEnd.h"
#include "view/panels/UIPelmoEndInfo.h"
#include "view/panels/UITVScoreInfo.h"
#include "view/panels/UITreasureEndInfo.h"
#include "widgets/CartManager.h"
#include "widgets/ControlManager.h"
#include "widgets/ControlOwner.h"
#include "widgets/DWidget.h"
#include "widgets/DigitImage.h"
#include "widgets/EventDownButton.h"
#include "widgets/HoverButton.h"
#include "widgets/UIButton.h"
#include "widgets/UIChooseMode.h"
#include "widgets/UIImage.h"

class CGameClientView : public CGameFrameView,
                        public CDWidget,
                        public widgets::ControlOwner,
                        public view::LayoutPoints,
                        private view::LayoutTarget {
public:
    static constexpr WORD kAllSeats = 0xFFFF;
    // The back buffer is this much wider and higher than the client area.
    static constexpr int kBufferMargin = 12;
    // The rails of the table's frame are this wide on every side of the back buffer.
    static constexpr int kRailWidth = 12;

    CGameClientView();
    ~CGameClientView() override;

    // Window messages: the containers first, then the view's own handlers.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    bool OnCommand(WPARAM wParam, LPARAM lParam);
    // A shown panel lies over the back-buffer point pt.
    bool PanelCovers(CPoint pt) const;

    // The frame view's table operations.
    void ResetTableView() override;
    void LayoutTableView(int nWidth, int nHeight) override;
    void DrawTableView(CDC* pDC, int nWidth, int nHeight) override;
    int ApplyCommandLine(const char* pszCommandLine) override;
    int OnEventSetCursor(UINT nControlID) override;
    int OnEventOutCard() override;

    // Widget-root operations the view gives a meaning.
    void Invalidate(const CRect* pRect) override;
    bool OnLButtonDblClk(int x, int y) override;
    bool OnMouseWheel(int x, int y, short delta) override;
    bool OnNotify(int code, CDWidget* sender) override;

    // The containers' owner.
    void SendCommand(UINT id, LPARAM lParam) override;
    void RequestRepaint() override;
    CPoint CursorClientPos() const override;
    void TakeFocus() override;
    void SetPointerGrab(bool grab) override;
    bool HoldsPointerGrab() const override;

    // Layout with the current client size.
    void UpdateLayout();
    // The folder of the layout and sprite files: the frame's work directory and the
    // application's name, unless set.
    void SetConfigFolder(const std::string& strFolder) { m_strConfigFolder = strFolder; }
    std::string GetConfigFolder() const;

    // Skin and pictures.
    static std::string GetResourcePath(const std::string& strName);
    void LoadImages();
    void LoadPelmoSkin();
    static void ReloadImage(CSkinImage* pImage, const char* pszPath);
    static bool IsMatchLogoRange(WORD id) { return id >= 531 && id <= 630; }

    // Per-seat display state. Seats are view seats; out-of-range seats are ignored.
    void SetPassFlag(WORD wChairID, bool bPass);
    void SetCardCount(WORD wChairID, BYTE cbCount);
    void DecreaseCardCount(WORD wChairID, DWORD n);
    BYTE GetCardCount(WORD wChairID) const;
    void SetHideCardCount(bool bHide);
    void SetUserTrustee(WORD wChairID, DWORD bTrustee);
    DWORD IsMeTrustee() const { return m_dwTrustee[2]; }
    void SetTrusteeMode(DWORD dwMode);
    void SetTributeState(WORD wChairID, BYTE cbState);
    void SetTributePhase(BYTE cbPhase);
    void SetTributePairs(const WORD wPair[4]);
    void SetTributeCard(WORD wChairID, DWORD dwCard);
    void StartTributeAnimation();
    void StopTributeAnimation();
    void SetLevelInfo(const tagLevelInfo* pLevelInfo);
    void SetTableMode(const DWORD dwMode[2]);
    bool IsPelmoMode() const { return m_dwTableMode >= 4 && m_dwTableMode <= 7; }
    bool IsPelmoNormalMode() const { return m_dwTableMode == 4 || m_dwTableMode == 5; }
    // Match seats show a seat picture and a number in place of the names.
    bool IsMatchSeatLayout() const;
    void SetSeatDirection(int nDirection);
    int GetSeatDirection() const { return m_nSeatDirection; }
    void SetCardLayoutMode(BYTE cbMode);
    void SetCardBackStyle(BYTE cbColumn);
    void SetActionButtonsY(int y);
    void DisableTypeButtons();
    void SetTVMode(bool bTVMode);
    // The four seat hands face up in columns at their sides (TV watchers, the replay viewer).
    void LayoutTVHands();
    void SetTVTitles(const char szText[6][32]);
    void SetReplayMode(bool bReplay);
    void SetReplayClock(WORD wChairID, BYTE cbSeconds, bool bClearOthers);
    void SetReplayUser(BYTE index, const tagUserData* pUser);
    void SetReplayPause(bool bPause);
    void ShowTipMessage(const std::string& strText);
    void ShowNotice(const std::string& strText);
    // Stored for the dialog; the table draws no finishing order, TV names or trust requests.
    void SetUserRank(WORD wChairID, WORD wRank);
    void SetTVName(WORD wChairID, const std::string& strName);
    void SetTrustRequest(WORD wChairID, DWORD dwRequest);
    WORD GetUserRank(WORD wChairID) const {
        return wChairID < GAME_PLAYER ? m_wUserRank[wChairID] : 0xFFFF;
    }
    DWORD GetTrustRequest(WORD wChairID) const {
        return wChairID < GAME_PLAYER ? m_dwTrustRequest[wChairID] : 0;
    }

    // The one name shortening of the table and its panels: a non-empty strSrc longer than nMax
    // becomes its first nMax - 2 followed by "..", a shorter one is copied. Lengths count as the
    // legacy encoding counted bytes (view/LegacyText.h), and a cut never splits a character. An
    // empty strSrc leaves *pDst unchanged. The bracket form puts the result in square brackets.
    static void TruncateName(const std::string& strSrc, std::string* pDst, BYTE nMax);
    static void TruncateNameBracket(const std::string& strSrc, std::string* pDst, BYTE nMax);

    // Shake and timers.
    void StartShake();
    void StopShake();
    void OnTimer(UINT nIDEvent);

    bool IsShowLastTurn() const { return m_bShowLastTurn != 0; }
    void SetShowLastTurn(bool bShow) { m_bShowLastTurn = bShow; }
    BYTE GetTributePhase() const { return m_cbTributePhase; }
    WORD GetMatchAttribute() const { return m_wMatchAttribute; }
    bool IsReplayMode() const { return m_bReplayMode != 0; }
    DWORD GetTrusteeMode() const { return m_dwTrusteeMode; }
    const CPoint& GetShakeOrigin() const { return m_ptShakeOrigin; }
    bool HasBackBuffer() const { return !m_imgBackBuffer.IsNull(); }
    const CSkinImage& GetBackBuffer() const { return m_imgBackBuffer; }
    // The felt: the back buffer inside its rails, where every text and mark of the table lies.
    CRect GetFeltRect() const;
    // Where a name line anchored at pt is drawn: moved the least that keeps it on the felt.
    CPoint NameAnchorOnFelt(CPoint pt, const std::string& strText) const;
    // The same for a text of the given size.
    CPoint NameAnchorOnFelt(CPoint pt, CSize size) const;

    // Where the payment page opens; the frame's opener when none is set.
    void SetUrlOpener(platform::WebPageOpener* pOpener) { m_pUrlOpener = pOpener; }
    // The payment page's scheme and host, a setting (the path is fixed).
    void SetPaymentSite(const std::string& strSite) { m_strPaymentSite = strSite; }
    static constexpr const char* kPaymentPath = "/passport/payment/payindex.aspx";

    // --- Display state the dialog reads and writes directly. ---
    std::string m_strDebugText;
    CRect m_rcView;
    DWORD m_dwTableMode = 0;
    DWORD m_dwTableMode2 = 0;
    WORD m_wMatchAttribute = 0;
    BYTE m_bPass[GAME_PLAYER] = {};
    BYTE m_cbCardCount[GAME_PLAYER] = {};
    tagLevelInfo m_LevelInfo;
    DWORD m_dwTrustee[GAME_PLAYER] = {};  // by view seat
    BYTE m_bShowLastTurn = 0;
    BYTE m_bHideCardCount = 0;
    CGameLevelManagerHelper m_LevelManager;
    BYTE m_cbCardLayoutMode = 0;
    std::string m_strTipMessage;
    BYTE m_bShowTip = 0;
    BYTE m_bTVMode = 0;
    DWORD m_dwTrusteeMode = 0;
    BYTE m_cbTributePhase = 0;
    BYTE m_cbTributeState[GAME_PLAYER] = {};
    WORD m_wTributePair[GAME_PLAYER] = {};  // two (giver, taker) pairs of view seats
    DWORD m_dwTributeCard[GAME_PLAYER] = {};
    BYTE m_cbTributeTick = 0;
    DWORD m_dwShowCard[2][GAME_PLAYER] = {};
    WORD m_wViewChair[GAME_PLAYER] = {};
    BYTE m_bPelmoBegin = 0;
    BYTE m_bChooseCardMove = 0;
    BYTE m_cbTimes = 1;
    BYTE m_cbChangeSeatIndex = 0;
    BYTE m_cbOutCardType[GAME_PLAYER] = {};
    BYTE m_cbNoticeTick = 0;
    BYTE m_bShowNotice = 0;
    bool m_bShowTimes = false;  // the multiple display, set by the dialog
    CPoint m_ptTip;
    CPoint m_ptNotice;
    BYTE m_cbChangeSeatFrame[kChangeSeatPoints] = {};
    WORD m_wTipFlags = 0;
    int m_nSeatDirection = 0;
    CMarkup m_xmlLayout;

    // Buttons.
    CHoverButton m_btChangeMode;
    CUIButton m_btSort, m_btReSort, m_btTrust, m_btLastTurn, m_btScore, m_btUnTrust, m_btGetMoney;
    CUIButton m_btOutCard, m_btPass, m_btAutoOut, m_btStart, m_btPay, m_btReturn;
    CUIButton m_btThree2, m_btThreeLine, m_btDoubleLine, m_btBomb, m_btSingleLine, m_btQuarte;
    CEventDownButton m_btMoveL, m_btMoveR;
    CUIButton m_btReplay, m_btReStop, m_btReReplay, m_btReNext, m_btRePrev, m_btReOpen;

    // Skin pictures.
    CSkinImage m_ImageBlock;
    CSkinImage m_ImageLogo;
    CSkinImage m_ImageCorner[4];
    CSkinImage m_ImageTop, m_ImageBottom, m_ImageLeft, m_ImageRight;
    CSkinImage m_ImageChangeSeat;
    CSkinImage m_ImageCardTypeTime;
    CSkinImage m_ImageLevelCard;
    CSkinImage m_ImageLevelY, m_ImageLevelYL, m_ImageLevelB, m_ImageLevelBL;
    CSkinImage m_ImagePelmoLevelInfo, m_ImagePelmoLevelCard;
    CSkinImage m_ImageGameCount, m_ImageCountNum;
    CSkinImage m_ImageReady, m_ImageTribute, m_ImagePass, m_ImageTrust, m_ImageOffLine;
    CSkinImage m_ImageClock, m_ImageClockNum, m_ImageClockArrow;
    CSkinImage m_ImageFirstOutTitle;
    CSkinImage m_ImageMouseWheel, m_ImageMaxCard, m_ImageTipsChangeChair;
    CSkinImage m_ImageRemainNum;
    CUIImage m_imgTrustShadow, m_imgStartShadow;
    CSkinImage m_ImagePelmoBegin;
    CUIImage m_imgChouseCard;
    CSkinImage m_ImageTimesSign;
    CSkinImage m_ImageWaitPay, m_ImageWaitReturn;
    CSkinImage m_imgTributeArrowPay[16];
    CSkinImage m_imgTributeArrowReturn[16];
    CSkinImage m_ImageTipsTrust;
    CDigitImage m_DigitTimes[2];
    CSkinImage m_ImageMatchShow, m_ImageMatchLogo;

    CSkinImage m_imgBackground;
    // What the cached background shows. It is built at the first paint after a layout, and
    // kept when it would show the same (same size, logo and pictures).
    struct BackgroundKey {
        CSize size;
        CPoint logo;
        std::array<std::uint64_t, 10> pictures{};  // the stamps of the pictures it is made of
        bool operator==(const BackgroundKey&) const = default;
    };
    BackgroundKey BackgroundNow(int cx, int cy) const;
    // The pictures the cached background is made of, in a fixed order.
    std::array<const CSkinImage*, 10> BackgroundParts() const;
    // The pictures the first frame draws: the background's and the buttons' shown now.
    std::vector<std::shared_ptr<platform::PictureFile>> FirstFramePictures() const;
    std::optional<BackgroundKey> m_backgroundKey;  // none: not drawn yet
    bool m_bLaidOutSincePaint = true;  // the next paint draws whole and checks the background
    CSkinImage m_imgBackBuffer;
    // What the last frame left in the back buffer and the window, so that the next one restores
    // and copies only what changed.
    struct LastFrame {
        std::uint64_t buffer = 0;            // the back buffer's generation; 0: it holds no frame
        std::uint64_t background = 0;        // the cached background's stamp
        std::vector<platform::FrameOp> ops;  // what the layers drew over the background
        const platform::Surface* window = nullptr;
        std::uint64_t windowGeneration = 0;
        CPoint shake;
        CSize size;
    };
    LastFrame m_lastFrame;
    std::string m_strTVName[GAME_PLAYER];
    std::string m_strTVTitle[2];

    // Hand controls.
    CMorveltCardControl m_HandCardControl;
    CMorveltCardControl m_OutCardControl[GAME_PLAYER];
    CMorveltCardControl m_UserCardControl[GAME_PLAYER];
    CMorveltCardControl m_ShowCardControl;
    CMorveltCardControl m_ChooseCardControl;
    CUIChooseMode m_ChooseMode;

    CControlManager m_CardControlManager, m_ButtonManager, m_PanelManager;

    // End-of-hand panels.
    CUIEndInfo m_EndInfo;
    CUIHistoryInfo m_HistoryInfo;
    CUITVScoreInfo m_TVScoreInfo;
    CUIMatchEnd m_MatchEnd;
    CUIOstrelMatchEnd m_OstrelMatchEnd;
    CUIPelmoEndInfo m_PelmoEndInfo;
    CUITreasureEndInfo m_TreasureEndInfo;
    CFalmoEndDlg m_FalmoEndDlg;

    CShowView m_ShowView[GAME_PLAYER];  // by chair
    CShowViewManager m_ShowViewManager;
    CCartManager m_CartManager;

    const tagUserData* m_pReplayUser[GAME_PLAYER] = {};
    BYTE m_bReplayMode = 0;
    BYTE m_bReplayPause = 0;
    BYTE m_cbReplayClock[GAME_PLAYER] = {};
    CPoint m_ptShakeOrigin;
    int m_nShakeSpace = 0;
    int m_nShakeStep = 0;
    CPoint m_ptShakeSrc;
    DWORD m_dwLightCard = 0;

protected:
    int OnCreate() override;

private:
    void ResetRoundData();
    void UpdateReplayClockTimer();
    void SendToMain(UINT msg, WPARAM wParam, LPARAM lParam) const;
    void PlaceShowViews();
    void PlacePlates();
    CRect SeatPlate(int s) const;
    static platform::Font NameFont();
    void OpenPaymentPage();

    // view::LayoutTarget.
    void MoveControl(UINT nID, int x, int y) override;
    void AnchorCards(UINT nID, int x, int y, int hAlign, int vAlign, bool bLayoutColumns) override;
    void ReleaseCardCaches() override;
    void SetColumnSpacing(UINT nID,
                          int shootAltitude,
                          int minCardSpace,
                          int maxCardSpace,
                          int blankSpace) override;
    void MoveEndPanel(view::EndPanel panel, int x, int y) override;
    void SetSpritePos(int nCartID, int x, int y) override;
    void SetShakeSpace(int nSpace) override { m_nShakeSpace = nSpace; }
    void SetShakeSource(CPoint pt) override { m_ptShakeSrc = m_ptShakeOrigin = pt; }
    CMorveltCardControl* CardControlByID(UINT nID);

    // Drawing steps, each into the back buffer.
    // Every layer over the background, in their order (steps 3 to 21 of a paint).
    void DrawLayers(CDC* pDC, int bw, int bh);
    // The cached background into the back buffer: whole, or only over `areas` when given.
    void DrawBackground(CDC* pDC, int cx, int cy, const std::vector<CRect>* areas = nullptr);
    // The back buffer from the shake origin to the window: whole, or only over `areas`.
    void CopyToWindow(CDC* pDC, int nWidth, int nHeight, const std::vector<CRect>* areas) const;
    void DrawLevelBoard(CDC* pDC, int cx, int cy);
    void DrawPelmoLevelBoard(CDC* pDC);
    void DrawSeat(CDC* pDC, int s);
    void DrawNameText(CDC* pDC, const std::string& strText, CPoint pt) const;
    void DrawUserClock(CDC* pDC, WORD wSeat, WORD wSeconds);
    void DrawTributeArrow(CDC* pDC, WORD wGiver, WORD wTaker);
    void DrawChooseCardMove(CDC* pDC);
    void DrawShowCards(CDC* pDC);
    void DrawCardTypeLabel(CDC* pDC);
    void DrawCentred(CDC* pDC, const CSkinImage& image, int bw);
    int SwapSeat(int s) const;

    bool m_bFirstLayout = true;
    platform::WebPageOpener* m_pUrlOpener = nullptr;
    std::string m_strConfigFolder;
    std::string m_strPaymentSite;
    WORD m_wUserRank[GAME_PLAYER] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    DWORD m_dwTrustRequest[GAME_PLAYER] = {};
    // Decodes the first frame's pictures while the window comes up (from the first layout).
    platform::PicturePrefetch m_firstFramePictures;
    // Maps in the pages of a new back buffer and background while the next paint is awaited.
    platform::SurfacePrefault m_bufferPrefault;
};

// The outlined text of the table: eight one-pixel passes in the outline colour, then the fill.
// nStyle 0 regular, 1 bold; nAlign 0 left, 1 centre, 2 right, about x; y is the top.
void DrawOutlineText(CDC* pDC,
                     const std::string& text,
                     platform::Color crText,
                     platform::Color crOutline,
                     int x,
                     int y,
                     const char* pszFace,
                     int nSize,
                     int nStyle,
                     int nAlign,
                     bool bOutline);
