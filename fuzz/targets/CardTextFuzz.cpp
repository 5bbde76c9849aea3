// The card text: the two-character card texts, the card runs and the tribute text of the
// replay actions, and each action kind's data text read from an action element, written back
// and read again. Input: a byte choosing the action kind, a seat byte, then the data text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/system/Markup.h"
#include "replay/ActionFactory.h"
#include "replay/ActionText.h"
#include "replay/ActionTypes.h"
#include "rules/Card.h"
#include "rules/CardList.h"

namespace {

const std::string* const kKindNames[] = {
    &g_strActionGameStart, &g_strActionJinGong,  &g_strActionHuanGong,
    &g_strActionDiscard,   &g_strActionDispatch, &g_strActionPass,
    &g_strActionGameEnd,   &g_strActionNewTurn,  &g_strActionRank,
};

void ReadTexts(const std::string& text) {
    for (std::size_t i = 0; i + 2 <= text.size(); i += 2) {
        const BYTE card = TextToCard(text.substr(i, 2));
        std::string back;
        CardToText(card, back);
        static_cast<void>(GetValueName(card));
        static_cast<void>(action_text::CardAt(text, i));
    }
    for (const char c : text)
        static_cast<void>(CharToCardValue(c));
    CCardList cards;
    action_text::AppendCards(text, text.size(), cards);
    static_cast<void>(action_text::CardsText(cards));
    BYTE givers[2] = {};
    BYTE receivers[2] = {};
    DWORD tribute[2] = {};
    if (action_text::ReadTribute(text, givers, receivers, tribute))
        static_cast<void>(action_text::TributeText(givers, receivers, tribute));
}

// The action of one element holding name, seat and data; empty when the kind refuses it.
std::unique_ptr<CAction> ReadAction(const std::string& name, int seat, const std::string& data) {
    CMarkup xml;
    if (!xml.AddElem("action") || !xml.SetAttrib("name", name) || !xml.SetAttrib("time", 0) ||
        !xml.SetAttrib("seat", seat) || !xml.SetAttrib("data", data))
        return nullptr;
    return CActionFactory::CreateAction(xml);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const std::string& name = *kKindNames[in.Byte() % std::size(kKindNames)];
    const int seat = in.Byte();
    const std::string text = in.Rest();
    ReadTexts(text);

    const std::unique_ptr<CAction> action = ReadAction(name, seat, text);
    if (!action)
        return 0;
    // What an action writes, it reads back.
    CMarkup out;
    if (!out.AddElem("action"))
        return 0;
    action->Write(out);
    out.ResetPos();
    if (!out.FindElem("action") || !CActionFactory::CreateAction(out))
        __builtin_trap();
    return 0;
}
