// The scene records: the decoders of the four scenes and the game start, then the scene handler
// of the dialog with the bytes as they came, its restored clocks run for a second.
// Input: a set-up byte (as the dispatcher's), the game status, then the record.

#include <cstddef>
#include <cstdint>
#include <span>

#include "client/GameStartRecord.h"
#include "client/SceneRecords.h"
#include "fuzz/DialogScript.h"
#include "fuzz/FuzzDialog.h"
#include "fuzz/FuzzInput.h"

namespace {

// Decodes, and encodes what decoded: the two must agree on the record's size.
template <typename Record>
void RoundTrip(std::span<const BYTE> bytes) {
    const auto record = Record::Decode(bytes);
    if (!record)
        return;
    std::vector<BYTE> out(Record::kWireSize);
    if (!record->Encode(out))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const BYTE setup = in.Byte();
    const BYTE status = in.Byte();
    const std::vector<BYTE> record = in.Bytes(in.Left());

    RoundTrip<CMD_S_StatusFree>(record);
    RoundTrip<CMD_S_StatusJinGong>(record);
    RoundTrip<CMD_S_StatusHuanGong>(record);
    RoundTrip<CMD_S_StatusPlay>(record);
    RoundTrip<CMD_S_GameStart>(record);

    fuzz::FuzzDialog& dialog =
        fuzz::FuzzDialog::ForInput(setup & 0x03, (setup & fuzz::kWatcherBit) != 0);
    if (!dialog.Opened())
        return 0;
    static_cast<void>(dialog.Scene(status, record));
    dialog.Advance(1000);
    return 0;
}
