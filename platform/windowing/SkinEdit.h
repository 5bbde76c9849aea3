#pragma once
// CSkinEdit: a skinned edit field of a dialog, bound to its control by id.

#include "platform/windowing/BoundControl.h"

class CSkinEdit : public platform::BoundControl {};
