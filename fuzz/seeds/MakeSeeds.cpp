// morvelt_fuzz_seeds <folder>: writes the seed corpus of every fuzz target into
// <folder>/<target>/, from the project's own files (the layouts, the sprite list, the options
// file, the sample replay) and from records built as the dialog's tests build them: the scenes,
// a hand from the game start to its end, and each message at its accepted size.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/GameDefs.h"
#include "client/ProtocolRecords.h"
#include "client/SceneRecords.h"
#include "fuzz/DialogScript.h"
#include "platform/system/Markup.h"
#include "rules/Card.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/RecordBuilder.h"
#include "tests/client/SceneRecordBuilder.h"

namespace fs = std::filesystem;
using fuzz::ScriptRecord;

namespace {

// Set by main before the first seed; WriteSeed gives each target its own folder below it.
fs::path g_root;
int g_written = 0;

// A second seed with the same target and name overwrites the first, so callers put the mode,
// sub-command or a running number in the name.
void WriteSeed(const std::string& target,
               const std::string& name,
               const std::vector<std::uint8_t>& bytes) {
    const fs::path folder = g_root / target;
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ++g_written;
}

// Seeds a target with a whole file under the file's own name. A file that fails to open reads as
// no bytes, so the empty check catches it as well as an empty file, and the run ends with status
// 1.
void CopySeed(const std::string& target, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.empty()) {
        std::fprintf(stderr, "morvelt_fuzz_seeds: cannot read %s\n", file.c_str());
        std::exit(1);
    }
    WriteSeed(target, file.filename().string(), bytes);
}

const fs::path kSource(MORVELT_SOURCE_DIR);

// Chair c's i-th dealt card (the scene builders deal ids 27c .. 27c + 26).
DWORD Dealt(int chair, int i) {
    // Chair 2's card 5 has id 27 * 2 + 5 = 59.
    return static_cast<DWORD>(MakeTaggedCard(27 * chair + i));
}
// The cards keep the order of the indexes: chair 3 with 0, 1, 2, 3 gives ids 81 to 84.
CCardList DealtCards(int chair, std::initializer_list<int> indexes) {
    CCardList cards;
    for (const int i : indexes)
        cards.push_back(static_cast<int>(Dealt(chair, i)));
    return cards;
}

// The time travels as two payload bytes, low first, which EncodeScript joins again into the size
// field.
ScriptRecord Advance(WORD ms) {
    return {fuzz::kAdvanceSub, {static_cast<BYTE>(ms & 0xFF), static_cast<BYTE>(ms >> 8)}};
}
ScriptRecord Msg(WORD sub, const std::vector<BYTE>& bytes) {
    return {sub, bytes};
}
template <typename Record>
ScriptRecord Scene(BYTE status, const Record& record) {
    // The game status takes the sub-command's place; RunDialogScript reads it back from the low
    // byte, so a scene must be a script's first record.
    return {status, scenetest::Bytes(record)};
}

// A hand seen from chair me: the game start, the deal on the clock, a few tricks with passes
// and a bomb, the places and the end.
std::vector<ScriptRecord> Hand(WORD me, DWORD mode) {
    CMD_S_GameStart start = scenetest::MakeGameStart(me, 0);
    // Encode writes into the caller's memory, so the buffer has its full wire size beforehand.
    std::vector<BYTE> startBytes(CMD_S_GameStart::kWireSize);
    static_cast<void>(start.Encode(startBytes));
    std::vector<ScriptRecord> out{Scene(GS_FREE, scenetest::MakeFreeScene(mode)),
                                  Msg(SUB_S_GAME_START, startBytes)};
    // Eight steps, because RunDialogScript would cut a single 8000 ms step to 5000. With the 2000
    // and 4000 below, the hand takes 14000 of the 20000 ms an input may use.
    for (int i = 0; i < 8; ++i)
        out.push_back(Advance(1000));
    out.push_back(Msg(SUB_S_BEGIN_OUT, records::Word(0)));
    // In each play the first number is the chair whose cards go out and the second the chair that
    // acts next. The three passes after chair 3's four cards bring the turn back to chair 3.
    out.push_back(Msg(SUB_S_OUT_CARD, records::OutCard(0, 1, DealtCards(0, {0}))));
    out.push_back(Msg(SUB_S_OUT_CARD, records::OutCard(1, 2, DealtCards(1, {3}))));
    out.push_back(Msg(SUB_S_PASS_CARD, records::PassCard(2, 3)));
    out.push_back(Msg(SUB_S_OUT_CARD, records::OutCard(3, 0, DealtCards(3, {0, 1, 2, 3}))));
    out.push_back(Msg(SUB_S_PASS_CARD, records::PassCard(0, 1)));
    out.push_back(Msg(SUB_S_PASS_CARD, records::PassCard(1, 2)));
    out.push_back(Msg(SUB_S_PASS_CARD, records::PassCard(2, 3, 1)));
    out.push_back(Advance(2000));
    out.push_back(Msg(SUB_S_RANK, records::Rank(3, 1)));
    // The callers pass 0 or 1 for me, so this place never goes to chair 3, which already has the
    // first.
    out.push_back(Msg(SUB_S_RANK, records::Rank(me, 2)));
    // The end record's size depends on the table mode: 504 zero bytes at match tables, 1208 at the
    // others.
    out.push_back(Msg(SUB_S_GAME_END, std::vector<BYTE>(mode == TABLE_MODE_MATCH ? 504 : 1208)));
    out.push_back(Advance(4000));
    return out;
}

// Writes 33 scripts: 12 hands (2 chairs, watching or not, 3 modes), 3 other scenes and 18 single
// messages.
void DispatcherSeeds() {
    for (const WORD me : {0, 1}) {
        for (const bool watcher : {false, true}) {
            // Watching chair 1 gives 1 | 4 = 5, which RunDialogScript splits again into chair and
            // watcher bit.
            const BYTE setup = static_cast<BYTE>(me | (watcher ? fuzz::kWatcherBit : 0));
            for (const DWORD mode : {TABLE_MODE_NORMAL, TABLE_MODE_MATCH, TABLE_MODE_PELMO}) {
                WriteSeed("dispatcher",
                          "hand-" + std::to_string(me) + (watcher ? "w" : "p") + "-mode" +
                              std::to_string(mode),
                          fuzz::EncodeScript(setup, Hand(me, mode)));
            }
        }
    }
    // The other scenes, each followed by a play and a pass.
    const std::vector<ScriptRecord> after{
        Msg(SUB_S_OUT_CARD, records::OutCard(0, 1, DealtCards(0, {1, 2}))),
        Msg(SUB_S_PASS_CARD, records::PassCard(1, 2)), Advance(3000)};
    // Puts the scene first, where RunDialogScript expects it, and copies the shared tail so that
    // each scene can use it.
    auto withScene = [&after](ScriptRecord scene) {
        std::vector<ScriptRecord> out{std::move(scene)};
        out.insert(out.end(), after.begin(), after.end());
        return out;
    };
    // Set-up 1 is local chair 1, playing and not watching.
    WriteSeed("dispatcher", "tribute-scene",
              fuzz::EncodeScript(1, withScene(Scene(GS_JINGONG, scenetest::MakeTributeScene()))));
    WriteSeed(
        "dispatcher", "return-scene",
        fuzz::EncodeScript(1, withScene(Scene(GS_HUANGONG, scenetest::MakeReturnTributeScene()))));
    WriteSeed("dispatcher", "play-scene",
              fuzz::EncodeScript(1, withScene(Scene(GS_PLAY, scenetest::MakePlayScene()))));

    // Every message at the size it is taken at, zeros, after a free scene.
    const std::vector<std::pair<WORD, std::size_t>> sizes = {
        {SUB_S_PAY_TRIBUTE, 36}, {SUB_S_PARTNER_CARD, 116}, {SUB_S_TRUST, 12},
        {SUB_S_MESSAGE, 16},     {SUB_S_SELECT_CARD, 112},  {SUB_S_SORT_CARD, 2},
        {SUB_S_PAUSE_GAME, 8},   {SUB_S_RESUME_GAME, 16},   {SUB_S_RESET_GAME, 8},
        {SUB_S_ALL_CARD, 652},   {SUB_S_ARRANGE_CARD, 120}, {SUB_S_TV_INFO, 192},
        {SUB_S_CHANGE_SEAT, 12}, {SUB_S_LIGHT_CARD, 2},     {SUB_S_UP_TIMES, 12},
        {SUB_S_BEGIN_OUT, 2},    {SUB_S_TREASURE_END, 500}, {SUB_S_GAME_END, 1208},
    };
    for (const auto& [sub, size] : sizes) {
        std::vector<BYTE> bytes(size, 0);
        // The one entry whose listed size is not used directly: its zeros give way to a record
        // with real text.
        if (sub == SUB_S_MESSAGE)
            bytes = records::Message("系统消息");
        // The closing clock step runs timers the message may have started.
        WriteSeed("dispatcher", "message-" + std::to_string(sub),
                  fuzz::EncodeScript(1, {Scene(GS_FREE, scenetest::MakeFreeScene()),
                                         Msg(sub, bytes), Advance(3000)}));
    }
}

// Writes 20 seeds, five for each of four modes; the TV mode is here although the hands leave it
// out.
void SceneSeeds() {
    auto seed = [](const std::string& name, BYTE setup, BYTE status, std::vector<BYTE> bytes) {
        // Unlike a script, this form has no size field: the set-up byte, the status byte, then the
        // scene record to the end.
        std::vector<std::uint8_t> out{setup, status};
        out.insert(out.end(), bytes.begin(), bytes.end());
        WriteSeed("scene", name, out);
    };
    for (const DWORD mode :
         {TABLE_MODE_NORMAL, TABLE_MODE_TV, TABLE_MODE_MATCH, TABLE_MODE_PELMO}) {
        const std::string m = "-mode" + std::to_string(mode);
        seed("free" + m, 1, GS_FREE, scenetest::Bytes(scenetest::MakeFreeScene(mode)));
        seed("tribute" + m, 1, GS_JINGONG, scenetest::Bytes(scenetest::MakeTributeScene(mode)));
        seed("return" + m, 1, GS_HUANGONG,
             scenetest::Bytes(scenetest::MakeReturnTributeScene(mode)));
        seed("play" + m, 1, GS_PLAY, scenetest::Bytes(scenetest::MakePlayScene(mode)));
        // Built by the same call as the play seed above; the set-up byte becomes 1 | 4 = 5.
        seed("play-watcher" + m, 1 | fuzz::kWatcherBit, GS_PLAY,
             scenetest::Bytes(scenetest::MakePlayScene(mode)));
    }
}

// Each action of the sample replay as the card-text target reads it: kind, seat, data text.
void CardTextSeeds() {
    CMarkup xml;
    // FindElem searches the current level only, so each IntoElem must come before the search for
    // the next element down. The first step that fails ends the run.
    if (!xml.Load((kSource / "tests/fixtures/replay/sample.rep").string()) ||
        !xml.FindElem("replay") || !xml.IntoElem() || !xml.FindElem("actions") || !xml.IntoElem()) {
        std::fprintf(stderr, "morvelt_fuzz_seeds: the sample replay does not read\n");
        std::exit(1);
    }
    // The index becomes the kind byte, so the order must match kKindNames in CardTextFuzz.cpp:
    // Discard is 3 in both.
    const std::vector<std::string> kinds = {"GameStart", "JinGong",  "HuanGong",
                                            "Discard",   "dispatch", "Pass",
                                            "GameEnd",   "NewTurn",  "Rank"};
    int n = 0;
    while (xml.FindElem("action")) {
        const std::string name = xml.GetAttrib("name");
        // A name that is not in the list keeps 0 and is written as GameStart.
        BYTE kind = 0;
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k] == name)
                kind = static_cast<BYTE>(k);
        const std::string seat = xml.GetAttrib("seat");
        const std::string data = xml.GetAttrib("data");
        // Only the first character of the seat counts: "2" gives 2, and an empty or absent seat
        // gives 0.
        std::vector<std::uint8_t> bytes{kind, static_cast<BYTE>(seat.empty() ? 0 : seat[0] - '0')};
        // The data needs no length, since the target takes all that is left after two bytes.
        bytes.insert(bytes.end(), data.begin(), data.end());
        WriteSeed("cardtext", "action-" + std::to_string(n++), bytes);
    }
}

}  // namespace

// Returns 2 on a wrong argument count; an unreadable source file exits with 1 from the helpers.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvelt_fuzz_seeds <folder>\n");
        return 2;
    }
    g_root = argv[1];
    DispatcherSeeds();
    SceneSeeds();
    CardTextSeeds();
    // The replay target gets the file whole, while CardTextSeeds splits the same file into its
    // actions.
    CopySeed("replay", kSource / "tests/fixtures/replay/sample.rep");
    // The layout target writes any input out as viewConfig.xml, so these three names matter only
    // within the corpus.
    for (const char* name : {"viewConfig.xml", "viewConfig_varlo.xml", "viewConfig_Pelmo.xml"})
        CopySeed("layout", kSource / "assets" / name);
    CopySeed("sprites", kSource / "assets/cartConfig.xml");
    CopySeed("options", kSource / "assets/gameConfig.xml");
    std::printf("morvelt_fuzz_seeds: %d seeds in %s\n", g_written, g_root.c_str());
    return 0;
}
