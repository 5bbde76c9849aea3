/*
 * Turns a saved element back into a typed step: the name picks a maker from a fixed table, the new
 * object reads the same element, and the caller receives ownership or null.
 */
#include "replay/ActionFactory.h"

#include <utility>

#include "replay/ActionKinds.h"

namespace {

// Gives the kinds one common signature, so the table can hold plain function pointers.
template <typename Kind>
std::unique_ptr<CAction> Make() {
    return std::make_unique<Kind>();
}

}  // namespace

std::unique_ptr<CAction> CActionFactory::CreateAction(CMarkup& xml) {
    // The order in which the names are tried.
    static const std::pair<const std::string*, std::unique_ptr<CAction> (*)()> kKinds[] = {
        {&g_strActionGameStart, Make<CActionGameStart>},
        {&g_strActionJinGong, Make<CActionJinGong>},
        {&g_strActionHuanGong, Make<CActionHuanGong>},
        {&g_strActionDispatch, Make<CActionDispatch>},
        {&g_strActionDiscard, Make<CActionDiscard>},
        {&g_strActionPass, Make<CActionPass>},
        {&g_strActionGameEnd, Make<CActionGameEnd>},
        {&g_strActionNewTurn, Make<CActionNewTurn>},
        {&g_strActionRank, Make<CActionRank>},
    };
    const std::string name = xml.GetAttrib("name");
    for (const auto& [kindName, make] : kKinds) {
        if (name != *kindName)
            continue;
        std::unique_ptr<CAction> action = make();
        // The first matching name decides; a refused element ends the search and the object is
        // destroyed.
        if (!action->Read(xml))
            return nullptr;
        return action;
    }
    return nullptr;
}
