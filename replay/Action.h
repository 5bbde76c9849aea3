#pragma once
// One recorded step of a hand. Each kind keeps its own data as one short text, the "data"
// attribute of its "action" element in the replay file, and writes or reads it on the element
// the XML cursor stands on. Seats are view seats of the recording player (2 = that player,
// 0 = the partner); 0xFFFF means none. Values read from a file are kept as read (only numbers
// too large for their field are refused): a reader checks seats, levels and cards before they
// index anything.

#include <string>

#include "base/Integers.h"
#include "platform/system/Markup.h"

constexpr WORD ActionNoSeat = 0xFFFF;

class CAction {
public:
    virtual ~CAction() = default;

    // Write the kind's attributes on the main element of the cursor.
    virtual void Write(CMarkup& xml) const = 0;
    // Read the kind's attributes from the main element. False for a malformed action.
    virtual bool Read(CMarkup& xml) = 0;

    // Name and seat; the time becomes the current tick count (the document rebases it).
    void Init(const std::string& name, WORD seat);

    const std::string& GetName() const { return m_strName; }
    DWORD GetTime() const { return m_dwTime; }
    WORD GetSeat() const { return m_wSeat; }
    void SetTime(DWORD time) { m_dwTime = time; }

protected:
    CAction() = default;
    CAction(const CAction&) = default;
    CAction& operator=(const CAction&) = default;

    // Sets "name", "time", "seat" (not when none) and "data", in this order.
    void WriteAttributes(const std::string& data, CMarkup& xml) const;
    // Reads "name", "time" (required: an unsigned 32-bit decimal) and "data"; then "seat", which
    // stays as it was when missing or not an unsigned 16-bit decimal.
    bool ReadAttributes(CMarkup& xml, std::string& data);

    std::string m_strName;
    DWORD m_dwTime = 0;
    WORD m_wSeat = ActionNoSeat;
};
