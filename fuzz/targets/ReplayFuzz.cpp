// The replay reader: a replay file loaded into a document, then played through with the
// cursor (clock steps, seeks, steps back and forward) as the viewer does.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSandbox.h"
#include "replay/ReplayDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzSandbox& sandbox = fuzz::FuzzSandbox::Get();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!sandbox.Write("fuzz.rep", bytes))
        return 0;
    CReplayDocument document;
    if (!document.Load(sandbox.File("fuzz.rep")))
        return 0;
    CReplayDocument::ActionRefs due;
    const std::size_t count = document.GetActions().size();
    document.Seek(0, due);
    for (int i = 0; i < 64 && !document.Advance(1000, due); ++i) {
    }
    document.Seek(count / 2, due);
    document.StepForward(due);
    document.StepBack(due);
    document.StepBack(due);
    document.Seek(count, due);
    for (const CAction* action : due)
        static_cast<void>(action->GetName());
    return 0;
}
