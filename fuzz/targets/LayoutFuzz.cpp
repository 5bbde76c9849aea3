// The layout reader: viewConfig.xml read by the table view at two window sizes, each layout
// followed by one recomposition of the table into a recording canvas. One view per size serves
// every input (making one costs far more than a layout, and a view kept at its size keeps its
// back buffer); each layout starts from the points the last left, as a window laid out again
// after a file change does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/FuzzSandbox.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/system/Log.h"
#include "platform/testing/FakeGameFrame.h"
#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/Wnd.h"
#include "view/GameClientView.h"

namespace {

struct LayoutTable {
    explicit LayoutTable(CSize size) : area(size) {
        const CRect rect(CPoint(0, 0), size);
        opened = main.CreateTopLevel("table", rect);
        platform::SetMainWindow(&main);
        frame.SeatFourPlayers(0);
        view.AttachFrame(&frame);
        view.SetConfigFolder(fuzz::FuzzSandbox::Get().Path());
        opened = opened && view.CreateChild(&main, rect);
    }
    // Lays the table out from the file and recomposes it once.
    void Run() {
        platform::SetMainWindow(&main);
        view.LayoutTableView(area.cx, area.cy);
        platform::RecordingDC dc(area);
        view.DrawTableView(&dc, area.cx, area.cy);
    }
    CSize area;
    platform::LogCapture capture;
    CWnd main;
    platform::FakeGameFrame frame;
    CGameClientView view;
    bool opened = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzSandbox& sandbox = fuzz::FuzzSandbox::Get();
    static platform::HeadlessHost host;
    static LayoutTable large(CSize(1024, 768));
    static LayoutTable small(CSize(640, 480));
    // This target's process owns the sandbox's layout file.
    if (!large.opened || !small.opened ||
        !sandbox.Write("viewConfig.xml", std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    const platform::LogCapture capture;
    large.Run();
    small.Run();
    return 0;
}
