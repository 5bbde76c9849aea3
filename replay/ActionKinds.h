#pragma once
// The nine kinds of recorded step, for code that handles all of them (the factory, the document,
// the recorder and the viewer).

#include "replay/ActionDiscard.h"
#include "replay/ActionDispatch.h"
#include "replay/ActionGameEnd.h"
#include "replay/ActionGameStart.h"
#include "replay/ActionHuanGong.h"
#include "replay/ActionJinGong.h"
#include "replay/ActionNewTurn.h"
#include "replay/ActionPass.h"
#include "replay/ActionRank.h"
