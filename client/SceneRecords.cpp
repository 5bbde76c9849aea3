/*
 * Connects the four scene records to the shared record codec. Decode turns a byte span into an
 * optional record, so a caller has to deal with the empty result; Encode writes a const record
 * into the caller's span and returns a bool. Offsets and members stay in the header, so a layout
 * change needs no edit here.
 */
#include "client/SceneRecords.h"

std::optional<CMD_S_StatusFree> CMD_S_StatusFree::Decode(std::span<const BYTE> bytes) {
    return DecodeRecord<CMD_S_StatusFree>(bytes);
}
bool CMD_S_StatusFree::Encode(std::span<BYTE> out) const {
    return EncodeRecord(*this, out);
}

std::optional<CMD_S_StatusJinGong> CMD_S_StatusJinGong::Decode(std::span<const BYTE> bytes) {
    return DecodeRecord<CMD_S_StatusJinGong>(bytes);
}
bool CMD_S_StatusJinGong::Encode(std::span<BYTE> out) const {
    return EncodeRecord(*this, out);
}

std::optional<CMD_S_StatusHuanGong> CMD_S_StatusHuanGong::Decode(std::span<const BYTE> bytes) {
    return DecodeRecord<CMD_S_StatusHuanGong>(bytes);
}
bool CMD_S_StatusHuanGong::Encode(std::span<BYTE> out) const {
    return EncodeRecord(*this, out);
}

std::optional<CMD_S_StatusPlay> CMD_S_StatusPlay::Decode(std::span<const BYTE> bytes) {
    return DecodeRecord<CMD_S_StatusPlay>(bytes);
}
bool CMD_S_StatusPlay::Encode(std::span<BYTE> out) const {
    return EncodeRecord(*this, out);
}
