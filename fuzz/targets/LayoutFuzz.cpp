// The layout reader: viewConfig.xml read by the table view at two window sizes, each layout
// followed by one recomposition of the table into a recording canvas. One view serves every
// input (making one costs far more than a layout); each layout starts from the points the last
// left, as a window resized after a file change does.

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
    LayoutTable() {
        opened = main.CreateTopLevel("table", CRect(0, 0, 1024, 768));
        platform::SetMainWindow(&main);
        frame.SeatFourPlayers(0);
        view.AttachFrame(&frame);
        view.SetConfigFolder(fuzz::FuzzSandbox::Get().Path());
        opened = opened && view.CreateChild(&main, CRect(0, 0, 1024, 768));
    }
    platform::LogCapture capture;
    platform::HeadlessHost host;
    CWnd main;
    platform::FakeGameFrame frame;
    CGameClientView view;
    bool opened = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzSandbox& sandbox = fuzz::FuzzSandbox::Get();
    static LayoutTable table;
    // This target's process owns the sandbox's layout file.
    if (!table.opened ||
        !sandbox.Write("viewConfig.xml", std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    const platform::LogCapture capture;
    for (const CSize area : {CSize(1024, 768), CSize(640, 480)}) {
        table.view.LayoutTableView(area.cx, area.cy);
        platform::RecordingDC dc(area);
        table.view.DrawTableView(&dc, area.cx, area.cy);
    }
    return 0;
}
