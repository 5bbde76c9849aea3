/*
 * Writes a cart configuration as XML text for a test and records the events that come back while
 * it plays. A list of CartSpec values becomes one file, and a record's position in that list is
 * the id the tests use for it. RecordingSink then stores the events and can pass them to a handler
 * that calls back into the engine.
 */
#pragma once
// cartConfig.xml written on the fly, and a listener that records the engine's events.

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "widgets/CartData.h"
#include "widgets/CartDefs.h"

// One CartWidget; unset fields are left out of the file and keep their defaults.
struct CartSpec {
    std::optional<int> cartType{};
    std::optional<int> userType{};
    std::optional<int> loopType{};
    std::optional<int> loopTimes{};
    std::optional<int> cartID{};
    std::optional<int> next{};
    std::optional<int> totalFrame{};
    std::optional<std::pair<int, int>> src{};
    std::optional<std::pair<int, int>> dst{};
    std::optional<int> interval{};
    std::optional<std::string> sprite{};
    std::optional<int> delay{};

    // The sprite name goes in without XML escaping, so it must not contain quotes, ampersands or
    // angle brackets.
    std::string Xml() const {
        std::ostringstream out;
        out << "  <CartWidget>\n";
        const auto value = [&out](const char* name, const std::optional<int>& v) {
            if (v)
                out << "    <" << name << " value=\"" << *v << "\"/>\n";
        };
        const auto point = [&out](const char* name, const std::optional<std::pair<int, int>>& p) {
            if (p)
                out << "    <" << name << " x=\"" << p->first << "\" y=\"" << p->second << "\"/>\n";
        };
        value("cartType", cartType);
        value("userType", userType);
        value("loopType", loopType);
        value("loopTimes", loopTimes);
        // Written for each record, so the layer is the one value a test cannot leave to its
        // default.
        out << "    <layer value=\"0\"/>\n";
        value("cartID", cartID);
        value("nextCartID", next);
        value("totalFrame", totalFrame);
        point("srcPos", src);
        point("dstPos", dst);
        value("intervalTime", interval);
        if (sprite)
            out << "    <spriteDir value=\"" << *sprite << "\"/>\n";
        value("delayTime", delay);
        out << "  </CartWidget>\n";
        return out.str();
    }
};

// An empty list still gives a well-formed file with no records. The result is false if the file
// could not be opened or the stream had failed by the return.
inline bool WriteCartConfig(const std::string& path,
                            const std::vector<CartSpec>& entries,
                            int kind = 107) {
    std::ofstream out(path);
    out << "<KindID Value=\"" << kind << "\">\n";
    for (const CartSpec& s : entries)
        out << s.Xml();
    out << "</KindID>\n";
    return static_cast<bool>(out);
}

class RecordingSink : public ICartEventNoticy {
public:
    // The event is stored before react runs, so events raised from inside the handler are listed
    // after the one that caused them.
    void OnCartEvent(int event, CCartData* pData) override {
        events.emplace_back(event, pData->GetID());
        if (react)
            react(event, pData);
    }
    std::vector<std::pair<int, int>> events;  // (event, record id)
    // Runs inside the engine's own call, so it may stop or start records halfway through a tick.
    // When left empty, events are just recorded.
    std::function<void(int, CCartData*)> react;
};
