#pragma once
// The options dialog's layout: its size, title, font and every control with its id, kind, text
// and place in dialog units, in tab order.

#include "platform/system/Types.h"
#include "platform/windowing/DialogTemplate.h"
#include "platform/windowing/Messages.h"

inline constexpr UINT IDD_GAME_OPTION = 175;

inline constexpr int IDC_OPTION_LOOK_ON = 1001;         // watchers allowed
inline constexpr int IDC_OPTION_CLOCKWISE = 1002;       // seat direction 1
inline constexpr int IDC_OPTION_ANTICLOCKWISE = 1003;   // seat direction 0
inline constexpr int IDC_OPTION_SOUND_EFFECT = 1004;    // voice call-outs and table events
inline constexpr int IDC_OPTION_REPLAY_PATH = 1006;     // shows the replay folder, read-only
inline constexpr int IDC_OPTION_BGM = 1008;             // background music
inline constexpr int IDC_OPTION_BROWSE_BGM = 1009;      // hidden
inline constexpr int IDC_OPTION_SELF_AUTO = 1010;       // own hands: save without asking
inline constexpr int IDC_OPTION_SELF_PROMPT = 1011;     // own hands: ask
inline constexpr int IDC_OPTION_CART_EFFECT = 1012;     // effect sounds
inline constexpr int IDC_OPTION_SELF_NEVER = 1013;      // own hands: never save
inline constexpr int IDC_OPTION_LOOKON_AUTO = 1014;     // watched hands: save without asking
inline constexpr int IDC_OPTION_LOOKON_PROMPT = 1015;   // watched hands: ask
inline constexpr int IDC_OPTION_BROWSE_REPLAY = 1017;   // picks the replay folder
inline constexpr int IDC_OPTION_VOICE_MANDARIN = 1022;  // voice 0
inline constexpr int IDC_OPTION_VOICE_DIALECT = 1023;   // voice 1, hidden
inline constexpr int IDC_OPTION_LOOKON_NEVER = 212;     // watched hands: never save

platform::DialogTemplate GameOptionTemplate();
