#pragma once
// CPushButton: a skinned button of a dialog (push button, check box or radio button), bound to its
// control by id.

#include "platform/windowing/BoundControl.h"

class CPushButton : public platform::BoundControl {};
