#pragma once
// Creates the action of the element the XML cursor stands on, by its "name" attribute.

#include <memory>

#include "replay/Action.h"

class CActionFactory {
public:
    // The action read from the main element; empty for an unknown name (exact, case-sensitive
    // compare) or when the kind refuses the element.
    static std::unique_ptr<CAction> CreateAction(CMarkup& xml);
};
