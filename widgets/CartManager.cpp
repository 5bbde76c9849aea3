/*
 * Reads animation records from a configuration file, plays them by id and advances them from a
 * timer. Reading can be put off until the first lookup, with positions set before then kept and
 * applied afterwards. SetState keeps a sorted list of playing ids in step with the records, and
 * Tick and Draw walk that list. Tick ages a record and Step advances it once its interval is
 * reached, telling the record's listener, which may call back into the manager. Strips are loaded
 * by Play and PlayAt and dropped by Stop.
 */
#include "widgets/CartManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/AtoI.h"
#include "platform/system/Log.h"
#include "platform/system/Paths.h"

namespace {

// The file's times compare as unsigned values: a negative interval or delay is never reached.
bool Reached(int elapsed, int limit) {
    // As unsigned, -1 is 4294967295, beyond the INT_MAX at which the elapsed time stops. A limit
    // of 0 is reached at once.
    return static_cast<std::uint32_t>(elapsed) >= static_cast<std::uint32_t>(limit);
}

// Stops at INT_MAX, since a run-on or endless animation can keep counting without end.
void Increment(int& n) {
    if (n < INT_MAX)
        ++n;
}

// The fallback stands in for a missing element only; an element that is found has its attribute
// converted whatever it holds.
int ValueOf(CMarkup& xml, const char* name, int fallback) {
    if (!xml.FindElem(name))
        return fallback;
    return platform::AtoI(xml.GetAttrib("value"));
}

// The item with the id. Items sit at their id; the walk covers a list edited by hand.
template <typename T>
T* FindById(const CQVPtrList<T>& list, int id) {
    if (T* item = list.GetAt(id); item != nullptr && item->GetID() == id)
        return item;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetAt(i)->GetID() == id)
            return list.GetAt(i);
    }
    return nullptr;
}

}  // namespace

CCartManager::~CCartManager() {
    Clear();
}

void CCartManager::Clear() {
    m_Sprites.DeleteAll();
    m_Datas.DeleteAll();
    // The list holds ids, so leftovers would match the records of the next file.
    m_playing.clear();
}

// The manager changes states through here so that m_playing stays sorted and free of duplicates,
// which the binary searches rely on. A change between held and stopped leaves the list alone. The
// counter tells Tick that the list was altered under it.
void CCartManager::SetState(CCartData& data, int state) {
    const bool was = data.m_nState == CART_STATE_PLAYING;
    data.m_nState = state;
    const bool is = state == CART_STATE_PLAYING;
    if (was == is)
        return;
    const int id = data.GetID();
    const auto at = std::lower_bound(m_playing.begin(), m_playing.end(), id);
    if (is)
        m_playing.insert(at, id);
    else if (at != m_playing.end() && *at == id)
        m_playing.erase(at);
    ++m_playingChanges;
}

void CCartManager::LoadConfigOnFirstUse(const std::string& folder,
                                        ICartEventNoticy* pSink,
                                        const CRect& rcView) {
    Clear();
    m_pending = PendingConfig{folder, pSink, rcView, {}};
}

void CCartManager::LoadPending() {
    if (!m_pending)
        return;
    // The request is moved out and cleared before it is used: LoadConfig resets m_pending itself,
    // and SetPos would file the positions away again, not apply them, while a request was still
    // pending.
    const PendingConfig pending = std::move(*m_pending);
    m_pending.reset();
    // A failed read is not tried again: the lists stay empty and the kept positions find no
    // record.
    static_cast<void>(LoadConfig(pending.folder, pending.sink, pending.view));
    for (const auto& [id, pt] : pending.sources)
        SetPos(id, pt.x, pt.y);
}

bool CCartManager::LoadConfig(const std::string& folder,
                              ICartEventNoticy* pSink,
                              const CRect& rcView) {
    // Old records go before the file is opened, so a failed load leaves none. Pointers obtained
    // from Find earlier are no longer valid.
    Clear();
    m_pending.reset();
    const std::string path = platform::JoinPath(folder, kConfigFile);
    CMarkup xml;
    if (!xml.Load(path)) {
        platform::Log("sprites: cannot read " + path + ": " + xml.GetError());
        return false;
    }
    // A KindID root of another kind holds no animations for us. A document without one is
    // walked at its top level, so a bare CartWidget root is read as the one record 0.
    if (xml.FindElem("KindID")) {
        const int kind = platform::AtoI(xml.GetAttrib("Value"));
        if (kind != kConfigKind) {
            platform::Log("sprites: " + path + " is of kind " + std::to_string(kind) + ", not " +
                          std::to_string(kConfigKind));
            return false;
        }
        xml.IntoElem();
    }
    const CSize half(rcView.Width() / 2, rcView.Height() / 2);
    while (xml.FindElem("CartWidget")) {
        // The id is the record's position in the file; the cartID element is a separate field.
        // This is what lets FindById hit at the first try.
        const int id = m_Datas.GetCount();
        auto data = std::make_unique<CCartData>();
        data->m_nID = id;
        data->m_pSink = pSink;
        xml.IntoElem();
        ReadRecord(xml, *data, folder, half);
        xml.OutOfElem();
        auto sprite = std::make_unique<CCartSprite>(id);
        const auto byId = [](const auto* a, const auto* b) { return a->GetID() - b->GetID(); };
        // Ownership passes to the list only when the insertion succeeds; otherwise the unique_ptr
        // frees the object.
        if (m_Datas.InsertSorted(data.get(), byId))
            data.release();
        if (m_Sprites.InsertSorted(sprite.get(), byId))
            sprite.release();
    }
    return true;
}

void CCartManager::ReadRecord(CMarkup& xml,
                              CCartData& data,
                              const std::string& folder,
                              CSize half) {
    // Each element is searched forward from the one found before it, in this order.
    data.m_nCartType = ValueOf(xml, "cartType", data.m_nCartType);
    data.m_nUserType = ValueOf(xml, "userType", data.m_nUserType);
    data.m_nLoopType = ValueOf(xml, "loopType", data.m_nLoopType);
    data.m_nLoopTimes = ValueOf(xml, "loopTimes", data.m_nLoopTimes);
    // The value is not kept; the call only takes the search past this element.
    ValueOf(xml, "layer", 0);
    data.m_nCartID = ValueOf(xml, "cartID", data.m_nCartID);
    data.m_nNextCartID = ValueOf(xml, "nextCartID", data.m_nNextCartID);
    if (xml.FindElem("totalFrame")) {
        data.m_nTotalFrame = platform::AtoI(xml.GetAttrib("value"));
        // Needs loopTimes, read above: 8 frames played 3 times make 24 ticks. The product is
        // formed in 64 bits and clamped.
        const std::int64_t ticks =
            static_cast<std::int64_t>(data.m_nTotalFrame) * data.m_nLoopTimes;
        data.m_nTotalTicks = static_cast<int>(ticks < INT_MIN   ? INT_MIN
                                              : ticks > INT_MAX ? INT_MAX
                                                                : ticks);
    }
    // File points are offsets from the middle of the view. In a view of 1024 x 768, x = -100 and y
    // = 50 become (412, 434).
    const auto point = [&xml, half]() {
        const std::int64_t x =
            static_cast<std::int64_t>(half.cx) + platform::AtoI(xml.GetAttrib("x"));
        const std::int64_t y =
            static_cast<std::int64_t>(half.cy) + platform::AtoI(xml.GetAttrib("y"));
        const auto clamp = [](std::int64_t v) {
            return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
        };
        return CPoint(clamp(x), clamp(y));
    };
    if (xml.FindElem("srcPos")) {
        data.m_ptSrc = point();
        data.m_ptCur = data.m_ptSrc;
    }
    if (xml.FindElem("dstPos"))
        data.m_ptDst = point();
    data.m_nIntervalTime = ValueOf(xml, "intervalTime", data.m_nIntervalTime);
    if (xml.FindElem("spriteDir"))
        data.m_strSpritePath = platform::JoinPath(folder, xml.GetAttrib("value"));
    data.m_nDelayTime = ValueOf(xml, "delayTime", data.m_nDelayTime);
}

int CCartManager::GetCount() {
    LoadPending();
    return m_Datas.GetCount();
}

// The first lookup is what reads a postponed file, so even a search for an unknown id may load it.
CCartData* CCartManager::Find(int id) {
    LoadPending();
    return FindById(m_Datas, id);
}

CCartSprite* CCartManager::FindSprite(int id) {
    LoadPending();
    return FindById(m_Sprites, id);
}

bool CCartManager::IsPlaying(int id) const {
    return std::binary_search(m_playing.begin(), m_playing.end(), id);
}

// A record already playing starts over, delay included. The start callback runs before the strip
// is loaded.
void CCartManager::Start(CCartData& data) {
    data.m_bDelayDone = false;
    SetState(data, CART_STATE_PLAYING);
    data.Reset();
    if (m_onStart)
        m_onStart();
}

bool CCartManager::IsPlaying() const {
    return !m_playing.empty();
}

void CCartManager::Play(int id) {
    CCartData* data = Find(id);
    if (data == nullptr)
        return;
    Start(*data);
    CCartSprite* sprite = FindSprite(id);
    // A strip still loaded from an earlier play is used again.
    if (sprite != nullptr && sprite->IsEmpty())
        sprite->Load(data->GetSpritePath(), data->m_nTotalFrame);
}

void CCartManager::PlayAt(int id, int x, int y) {
    CCartData* data = Find(id);
    if (data == nullptr)
        return;
    Start(*data);
    // Set after Start, whose Reset has just copied the old source into the current point, the one
    // Draw uses. The new source also stays for later plays.
    data->m_ptSrc = {x, y};
    data->m_ptCur = {x, y};
    CCartSprite* sprite = FindSprite(id);
    if (sprite != nullptr && sprite->IsEmpty())
        sprite->Load(data->GetSpritePath(), data->m_nTotalFrame);
}

// Frame, point and strip are kept; the record merely leaves the playing list, so it is neither
// ticked nor drawn.
void CCartManager::Hold(int id) {
    if (CCartData* data = Find(id))
        SetState(*data, CART_STATE_HELD);
}

void CCartManager::Stop(int id) {
    // Before the file is read nothing has played: there is nothing to stop.
    if (m_pending)
        return;
    CCartData* data = Find(id);
    // A held record passes this test and is reset and unloaded like a playing one.
    if (data == nullptr || data->m_nState == CART_STATE_STOPPED)
        return;
    SetState(*data, CART_STATE_STOPPED);
    data->Reset();
    if (CCartSprite* sprite = FindSprite(id))
        sprite->Unload();
    // The strips of a chain go too; the walk ends at another loop type, a missing id or an id
    // already seen.
    std::vector<bool> seen(static_cast<std::size_t>(m_Datas.GetCount()), false);
    // For a chain 40, 41, 42, stopping 40 also unloads the strips of 41 and 42 but leaves their
    // states alone. The seen marks end a chain that leads back to itself, such as 40, 41, 40.
    for (CCartData* link = data; link != nullptr && link->m_nLoopType == CART_LOOP_CHAIN;) {
        const int index = link->GetID();
        if (index >= 0 && index < static_cast<int>(seen.size()))
            seen[static_cast<std::size_t>(index)] = true;
        const int next = link->m_nNextCartID;
        link = Find(next);
        if (link == nullptr || seen[static_cast<std::size_t>(link->GetID())])
            break;
        if (CCartSprite* sprite = FindSprite(next))
            sprite->Unload();
    }
}

void CCartManager::StopAll() {
    if (m_pending)
        return;
    // Walks all records and not m_playing, because held ones must stop too and Stop changes that
    // list.
    for (int id = 0; id < m_Datas.GetCount(); ++id)
        Stop(id);
}

void CCartManager::SetPos(int id, int x, int y) {
    if (m_pending) {
        // A later position for the same id replaces the earlier one.
        m_pending->sources[id] = CPoint(x, y);
        return;
    }
    if (CCartData* data = Find(id)) {
        data->m_ptSrc = {x, y};
        // Recomputes the point at once, so an animation under way does not wait for its next step.
        data->UpdatePos();
    }
}

int CCartManager::Tick() {
    int counted = 0;
    // A listener may start or stop records: after it has, the next one down is looked up again.
    std::size_t at = m_playing.size();
    while (at > 0) {
        const int id = m_playing[--at];
        const std::uint64_t changes = m_playingChanges;
        CCartData* data = Find(id);
        if (data == nullptr)
            break;
        if (TickOne(*data))
            ++counted;
        // The place is found again by id. With 4, 39 and 90 playing, if the listener of 39 starts
        // 20, the search gives index 2 and 20 is ticked in this same round; a started 95 waits for
        // the next. If 39 stopped itself, the walk goes on with 4.
        if (m_playingChanges != changes)
            at = static_cast<std::size_t>(std::lower_bound(m_playing.begin(), m_playing.end(), id) -
                                          m_playing.begin());
    }
    return counted;
}

bool CCartManager::TickOne(CCartData& data) {
    data.AddTick();
    // During the delay the first tick sends the key event. A delay of 90 ends on the third tick,
    // at 30, 60, 90; the elapsed time then restarts so that the first interval is counted in full.
    if (data.m_nDelayTime != 0 && !data.m_bDelayDone) {
        if (data.m_nElapsed == kCartTickUnits)
            Notify(CART_EVT_KEY, &data);
        if (Reached(data.m_nElapsed, data.m_nDelayTime)) {
            data.m_bDelayDone = true;
            data.m_nElapsed = 0;
            Notify(CART_EVT_DELAY_DONE, &data);
        }
        return false;
    }
    // Step zeroes the elapsed time when it advances, so an interval of 60 means one step every
    // second tick.
    if (!Reached(data.m_nElapsed, data.m_nIntervalTime))
        return false;
    Step(data);
    return true;
}

void CCartManager::Step(CCartData& data) {
    const bool lastCounted = data.m_nPlayed + 1 == data.m_nTotalTicks;
    if (data.m_nCartType == CART_TYPE_ONCE && lastCounted && data.m_nLoopType == CART_LOOP_HOLD) {
        // The state is set before the listener is told, so that a listener that plays the record
        // again is not overruled. With 8 ticks from frame 0, this comes after seven steps, with
        // the frame still 7.
        SetState(data, CART_STATE_HELD);
        Notify(CART_EVT_HOLD, &data);
        return;
    }
    // This return leaves the elapsed time as it is, so once the interval is reached, later ticks
    // of a still animation count too.
    if (data.m_nCartType == CART_TYPE_STILL)
        return;
    // A resting animation stays on its last frame, drawn and counted every interval.
    if (data.m_nCartType == CART_TYPE_ONCE && lastCounted)
        return;

    // The point is computed before the frame advances, so it belongs to the frame being left:
    // moving from 0 to 100 in 10 ticks, the first step stays at 0 and the second goes to 10.
    data.UpdatePos();
    Increment(data.m_nFrame);
    Increment(data.m_nPlayed);
    data.m_nElapsed = 0;

    const int id = data.GetID();
    // Ids 4 to 11 share key frame 9. The listener may stop or restart the record here, and the
    // tests below then read the values it left.
    if ((id >= CARTID_BOMB && id < CARTID_BOMB_KING + 4 && data.m_nFrame == 9) ||
        (id == CARTID_BOMB_KELDRA && data.m_nFrame == 19) ||
        (id == CARTID_BOMB_KING_KELDRA && data.m_nFrame == 8))
        Notify(CART_EVT_KEY, &data);
    if (data.m_nLoopType == CART_LOOP_ENDLESS && data.m_nPlayed + 1 == data.m_nTotalTicks)
        Notify(CART_EVT_LAST_FRAME, &data);
    // The end is judged by the frame, not by the steps played, so a later start frame shortens the
    // run.
    if (data.m_nFrame < data.m_nTotalTicks || data.m_nLoopType == CART_LOOP_ENDLESS)
        return;

    // Unless the listener acts, a record that is not held or reset goes on stepping. With 8 frames
    // and one loop, UpdatePos sets the frame back to 8 and the step makes it 9, so the end event
    // comes again at every interval.
    switch (data.m_nLoopType) {
        case CART_LOOP_REPEAT:
            data.Reset();
            break;
        case CART_LOOP_END:
            Notify(CART_EVT_END, &data);
            break;
        case CART_LOOP_HOLD:
            SetState(data, CART_STATE_HELD);
            Notify(CART_EVT_HOLD, &data);
            break;
        case CART_LOOP_CHAIN:
            Notify(CART_EVT_CHAIN, &data);
            break;
        case CART_LOOP_END_ALT:
            Notify(CART_EVT_END_ALT, &data);
            break;
        default:  // run on, or a value of no meaning
            break;
    }
}

bool CCartManager::OnTimer(bool bForce) {
    const int counted = Tick();
    // True when at least one record reached its interval, or when the caller forces it.
    return counted > 0 || bForce;
}

void CCartManager::Draw(CDC* pDC) const {
    if (pDC == nullptr)
        return;
    // Records play only once the file is read: the lists are looked at as they stand.
    for (const int id : m_playing) {
        const CCartData* data = FindById(m_Datas, id);
        if (data == nullptr)
            break;
        if (data->IsInDelay() || data->m_nTotalFrame <= 0)
            continue;
        const CCartSprite* sprite = FindById(m_Sprites, id);
        if (sprite == nullptr || sprite->IsEmpty())
            continue;
        // Frames lie side by side in the strip: frame 3 at width 64 starts at x = 192. The product
        // is formed in 64 bits because a run-on frame number can grow very large.
        const std::int64_t sx =
            static_cast<std::int64_t>(data->DrawnFrame()) * sprite->GetFrameWidth();
        if (sx < 0 || sx > INT_MAX - sprite->GetFrameWidth())
            continue;  // far outside the strip: nothing to draw
        // A point read from the file may lie so far out that the frame's rectangle would end
        // past the largest coordinate: no canvas reaches there.
        if (data->m_ptCur.x > INT_MAX - sprite->GetFrameWidth() ||
            data->m_ptCur.y > INT_MAX - sprite->GetFrameHeight())
            continue;
        sprite->GetImage().Draw(pDC, data->m_ptCur.x, data->m_ptCur.y, sprite->GetFrameWidth(),
                                sprite->GetFrameHeight(), static_cast<int>(sx), 0);
    }
}

void CCartManager::Notify(int event, CCartData* pData) {
    // A record without a listener plays on silently.
    if (pData != nullptr && pData->m_pSink != nullptr)
        pData->m_pSink->OnCartEvent(event, pData);
}
