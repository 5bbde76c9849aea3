/*
 * Writes fuzz scripts as bytes and plays such bytes against a shared dialog. The writer and the
 * player must agree on the layout, with each word low byte first.
 */
#include "fuzz/DialogScript.h"

#include <algorithm>

#include "fuzz/FuzzDialog.h"
#include "fuzz/FuzzInput.h"

namespace fuzz {

std::vector<std::uint8_t> EncodeScript(BYTE setup, const std::vector<ScriptRecord>& records) {
    std::vector<std::uint8_t> out{setup};
    auto word = [&out](std::size_t value) {
        out.push_back(static_cast<std::uint8_t>(value & 0xFF));
        out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    };
    for (const ScriptRecord& record : records) {
        word(record.sub);
        if (record.sub == kAdvanceSub) {
            // Bytes E8 03 join to 0x03E8, so the size field holds 1000 ms.
            DWORD ms = 0;
            for (std::size_t i = 0; i < record.bytes.size() && i < 2; ++i)
                ms |= static_cast<DWORD>(record.bytes[i]) << (8 * i);
            word(ms);
            continue;
        }
        word(record.bytes.size());
        out.insert(out.end(), record.bytes.begin(), record.bytes.end());
    }
    return out;
}

void RunDialogScript(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const BYTE setup = in.Byte();
    FuzzDialog& dialog = FuzzDialog::ForInput(setup & 0x03, (setup & kWatcherBit) != 0);
    if (!dialog.Opened())
        return;
    unsigned advanced = 0;
    for (int n = 0; n < kMaxRecords && !in.Empty(); ++n) {
        const WORD sub = in.Word();
        const WORD length = in.Word();
        // The first record is a scene even if its sub-command is kAdvanceSub.
        if (n == 0) {
            static_cast<void>(dialog.Scene(static_cast<BYTE>(sub & 0xFF), in.Bytes(length)));
        } else if (sub == kAdvanceSub) {
            // After 18000 ms a step of 5000 is cut to 2000, and at 20000 to 0. The sum never
            // passes kMaxInputMs, so the unsigned subtraction cannot wrap.
            const unsigned ms = std::min({unsigned{length}, kMaxAdvanceMs, kMaxInputMs - advanced});
            advanced += ms;
            dialog.Advance(ms);
        } else {
            static_cast<void>(dialog.Message(sub, in.Bytes(length)));
        }
    }
}

}  // namespace fuzz
