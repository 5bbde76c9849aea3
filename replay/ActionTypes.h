#pragma once
// Names, result words and special values shared by the action kinds, and the per-seat hands of
// the start and end actions.

#include <map>
#include <string>

#include "rules/CardList.h"

// Action names, compared exactly and case-sensitively ("dispatch" is lower case).
inline const std::string g_strActionGameStart = "GameStart";
inline const std::string g_strActionJinGong = "JinGong";
inline const std::string g_strActionHuanGong = "HuanGong";
inline const std::string g_strActionDiscard = "Discard";
inline const std::string g_strActionDispatch = "dispatch";
inline const std::string g_strActionPass = "Pass";
inline const std::string g_strActionGameEnd = "GameEnd";
inline const std::string g_strActionNewTurn = "NewTurn";
inline const std::string g_strActionRank = "Rank";

inline const std::string g_strResultWin = "WIN";
inline const std::string g_strResultLost = "LOST";

// Seat of an empty tribute entry (a hand with one tribute) and the "no payer" value.
constexpr BYTE TributeNoSeat = 5;
constexpr BYTE GameStartNoPayer = 100;

using SeatHands = std::map<BYTE, CCardList>;
