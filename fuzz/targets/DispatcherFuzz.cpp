// The game dialog's message dispatcher and every handler behind it: one input is a scene and a
// sequence of game messages and clock steps, fed to the dialog on the fake frame.

#include <cstddef>
#include <cstdint>

#include "fuzz/DialogScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunDialogScript(data, size);
    return 0;
}
