#pragma once
// CCartManager: the sprite-animation engine. It reads cartConfig.xml once, keeps one record and
// one frame strip per animation (id = position in the file), starts, holds and stops
// animations, advances them on the view's 20 ms tick, draws the playing ones and reports their
// events to the records' listener. It keeps the ids of the playing records apart, so that a
// tick, a paint and the "still playing?" test cost what plays, not the whole file (a hundred
// records, few playing at once).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/DC.h"
#include "platform/system/Markup.h"
#include "widgets/CartData.h"
#include "widgets/CartDefs.h"
#include "widgets/CartSprite.h"
#include "widgets/QVPtrList.h"

class CCartManager {
public:
    CCartManager() = default;
    // Deletes every record and sprite.
    ~CCartManager();
    CCartManager(const CCartManager&) = delete;
    CCartManager& operator=(const CCartManager&) = delete;

    // Reads folder + "cartConfig.xml" (the folder may end in a separator or not). Every record
    // gets pSink as its listener; file points are relative to the centre of rcView. Records
    // already loaded are replaced. Returns false, with a log line, when the file does not load
    // or its root KindID has another Value than 107; the engine then has no animations.
    bool LoadConfig(const std::string& folder, ICartEventNoticy* pSink, const CRect& rcView);
    // As LoadConfig, but the file is read only when the records are first needed (a call that
    // finds, plays, holds or counts them): nothing plays before that, so a tick, a paint, Stop
    // and SetPos need no records yet. Source points set meanwhile are applied once it is read.
    void LoadConfigOnFirstUse(const std::string& folder,
                              ICartEventNoticy* pSink,
                              const CRect& rcView);

    int GetCount();
    CCartData* Find(int id);
    CCartSprite* FindSprite(int id);
    // Whether the record plays; reads no file.
    bool IsPlaying(int id) const;

    // Starts from the configured source point (restarts one already playing). The strip is
    // loaded on first use and stays loaded until Stop. Unknown ids do nothing.
    void Play(int id);
    // As Play, from (x, y).
    void PlayAt(int id, int x, int y);
    // Neither drawn nor advanced until played again.
    void Hold(int id);
    // Stopped and its strip released, and the strips along a loop-type-5 chain from it.
    void Stop(int id);
    void StopAll();
    // Source point := (x, y), then the current point follows.
    void SetPos(int id, int x, int y);

    // One tick: walks the playing records from the last to the first and returns how many were
    // counted (stepped, or resting past their interval). A record a listener starts during the
    // walk is ticked in it when its id is below the one being handled.
    int Tick();
    // Tick; true when something was counted or bForce is set: the view then repaints.
    bool OnTimer(bool bForce);
    // Draws the current frame of every playing record, first to last (later ids on top).
    void Draw(CDC* pDC) const;
    // Whether a record plays (delayed ones too): only then do ticks change anything.
    bool IsPlaying() const;
    // Called whenever a record starts playing, so the owner can start its tick timer; it stops
    // the timer once IsPlaying() is false after a tick.
    void SetStartHandler(std::function<void()> onStart) { m_onStart = std::move(onStart); }
    // pData's listener gets the event, when it has one.
    void Notify(int event, CCartData* pData);

    // Name of the configuration file in its folder.
    static constexpr const char* kConfigFile = "cartConfig.xml";
    static constexpr int kConfigKind = 107;

private:
    // The file named by LoadConfigOnFirstUse, not read yet.
    struct PendingConfig {
        std::string folder;
        ICartEventNoticy* sink = nullptr;
        CRect view;
        std::map<int, CPoint> sources;  // SetPos calls made meanwhile, by id (the last counts)
    };
    // Reads the pending file, if any.
    void LoadPending();
    void Clear();
    // The only place a record's state changes: it keeps m_playing in step.
    void SetState(CCartData& data, int state);
    void Start(CCartData& data);
    // Advances one playing record; true when it was counted.
    bool TickOne(CCartData& data);
    void Step(CCartData& data);
    void ReadRecord(CMarkup& xml, CCartData& data, const std::string& folder, CSize half);

    CQVPtrList<CCartSprite> m_Sprites{10};
    CQVPtrList<CCartData> m_Datas{10};
    std::optional<PendingConfig> m_pending;
    std::vector<int> m_playing;          // ids of the records in CART_STATE_PLAYING, ascending
    std::uint64_t m_playingChanges = 0;  // counts the changes of m_playing
    std::function<void()> m_onStart;
};
