/*
 * Converts the game-start record to and from its wire bytes through the shared record helpers.
 */
#include "client/GameStartRecord.h"

std::optional<CMD_S_GameStart> CMD_S_GameStart::Decode(std::span<const BYTE> bytes) {
    return DecodeRecord<CMD_S_GameStart>(bytes);
}

bool CMD_S_GameStart::Encode(std::span<BYTE> out) const {
    return EncodeRecord(*this, out);
}
