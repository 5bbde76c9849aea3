#pragma once
// The server's record of a completed tribute phase (SUB_S_PAY_TRIBUTE): who paid or returned
// which card to whom, read field by field at its wire offsets (client/RecordIo.h). Chairs and
// cards come from the server unchecked; the handler checks them before they index anything.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "client/RecordIo.h"
#include "platform/system/Types.h"

// SUB_S_PAY_TRIBUTE, exactly 36 bytes (the last 6 are reserved).
struct CMD_S_PayTribute {
    static constexpr std::size_t kWireSize = 36;
    // bPayStatus: the tribute was paid, or the return was made.
    static constexpr DWORD kPaid = 1;
    static constexpr DWORD kReturned = 2;

    DWORD bPayStatus = 0;
    // Per chair: the tagged card it paid (kPaid) or returned (kReturned); 0 gave nothing.
    std::array<DWORD, 4> dwCardData{};
    // Per paying chair: the chair it paid to (kPaid), or the chair that returns to it
    // (kReturned); 0xFFFF none.
    std::array<WORD, 4> wJinGong{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    // kReturned: the chair that leads the first turn.
    WORD wCurrentUser = 0xFFFF;

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.bPayStatus);
        io.Array(4, r.dwCardData);
        io.Array(20, r.wJinGong);
        io.Field(28, r.wCurrentUser);
    }
    // Nullopt when fewer than 36 bytes came.
    static std::optional<CMD_S_PayTribute> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_PayTribute>(bytes);
    }
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }
};

// The name the server's side gives the same record.
using CMD_S_Gong = CMD_S_PayTribute;
