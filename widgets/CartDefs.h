#pragma once
// The sprite engine's enumerations, the animation ids the game starts, and the listener of
// animation events.

class CCartData;

// Engine time: every tick adds this many units; the view ticks every 20 ms.
constexpr int kCartTickUnits = 30;

enum CartType {
    CART_TYPE_ONCE = 0,     // in place; rests on its last counted frame
    CART_TYPE_MOVE = 1,     // moves from the source to the destination point
    CART_TYPE_INPLACE = 2,  // in place; end handling by loop type
    CART_TYPE_STILL = 3,    // shows the single frame userType; never steps
};

enum CartLoopType {
    CART_LOOP_END = 1,      // CART_EVT_END, keeps playing
    CART_LOOP_RUN_ON = 2,   // nothing; keeps stepping past its end
    CART_LOOP_REPEAT = 3,   // starts over at the start frame
    CART_LOOP_HOLD = 4,     // held, CART_EVT_HOLD
    CART_LOOP_CHAIN = 5,    // CART_EVT_CHAIN: the listener starts nextCartID
    CART_LOOP_END_ALT = 6,  // CART_EVT_END_ALT
    CART_LOOP_ENDLESS = 8,  // never ends; CART_EVT_LAST_FRAME once
};

enum CartState {
    CART_STATE_STOPPED = 0,
    CART_STATE_PLAYING = 1,
    CART_STATE_HELD = 2,  // neither advanced nor drawn
};

enum CartEvent {
    CART_EVT_KEY = 0,
    CART_EVT_END = 1,
    CART_EVT_HOLD = 4,
    CART_EVT_CHAIN = 5,
    CART_EVT_END_ALT = 6,
    CART_EVT_DELAY_DONE = 7,
    CART_EVT_LAST_FRAME = 8,
};

// Animation ids: positions in cartConfig.xml. "+ seat" rows hold one per view seat 0 to 3.
enum CartID {
    CARTID_PASS = 0,          // + seat
    CARTID_BOMB = 4,          // + seat; key frame 9
    CARTID_BOMB_KING = 8,     // + seat; key frame 9
    CARTID_TONGHUASHUN = 20,  // + seat
    CARTID_LEVEL_ARROW = 24,  // 24 own side, 25 other side
    CARTID_RANK1 = 26,        // + seat
    CARTID_RANK2 = 30,        // + seat
    CARTID_RANK3 = 34,        // + seat
    CARTID_SHUFFLE = 38,
    CARTID_DISPATCH = 39,
    CARTID_PLANE_KELDRA = 40,      // chain 40 to 51
    CARTID_BOMB_KELDRA = 52,       // key frame 19
    CARTID_BOMB_KING_KELDRA = 53,  // key frame 8
    CARTID_TONGHUASHUN_KELDRA = 54,
    CARTID_MISSILE_KELDRA = 55,  // chain 55 to 68
    CARTID_SHUFFLE2 = 69,
    CARTID_RANK_RESTORE = 70,  // 70 + 4 x place index + seat
    CARTID_CARD_ALARM = 82,    // + seat
    CARTID_SCORE_FLY = 90,     // four flights of three chained thirds: 90, 93, 96, 99
    CARTID_CHANGE_SEAT = 102,
};

// The game dialog implements it to react to animation events. Called from the engine's tick;
// the listener may play, stop and hold animations from inside the call.
class ICartEventNoticy {
public:
    virtual ~ICartEventNoticy() = default;
    virtual void OnCartEvent(int event, CCartData* pData) = 0;
};
