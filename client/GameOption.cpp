/*
 * Maps the player's options between the members of CGameOption and an XML file, driven by one
 * table of sections and options. Loading and saving take the same path: OpenDocument loads the
 * file and checks its KindID, then WalkOptions visits the options that are present and hands each
 * one's running index and kind to a callback. When loading, ReadNumber brings the value into range
 * and SetNumber stores it; when saving, GetNumber fetches it and the element is rewritten. The
 * index is the only link between table and members, so kSections, OptionIndex and the two switches
 * have to change together.
 */
#include "client/GameOption.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "client/GameOptionTemplate.h"
#include "platform/frame/GameFrameApp.h"
#include "platform/system/AtoI.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Markup.h"
#include "platform/system/Paths.h"
#include "rules/CardType.h"

namespace {

// The kind decides how a value is limited on its way in (ReadNumber) and whether it is reduced to
// 0 or 1 on its way out (SaveConfig). A kind without a case in ReadNumber is stored unchecked.
enum class Kind {
    Flag,         // "1" on, anything else off
    Number,       // a decimal
    Text,         // as it stands
    Direction,    // a decimal; 1 or more (as the WORD it is stored in) reads and writes as 1
    CurrentMode,  // a decimal; above 1 reads as 1
    SortMode,     // a decimal, clamped to the sort modes 0-2
    Policy,       // a decimal, clamped to the save policies 0-2
};

struct Option {
    const char* child;
    Kind kind;
};

// The array has room for four options, and count says how many are real. VoiceSet has count 1, so
// its other three entries hold a null child name that must not reach FindElem.
struct Section {
    const char* name;
    std::array<Option, 4> options;
    int count;
};

// The file's sections and their children in the order they are looked up.
constexpr std::array<Section, 6> kSections = {{
    {"SoundSet",
     {{{"SoundEffect", Kind::Flag},
       {"CartEffect", Kind::Flag},
       {"BGM", Kind::Flag},
       {"DIYBGMPath", Kind::Text}}},
     4},
    {"VoiceSet", {{{"Mode", Kind::Number}}}, 1},
    {"DirectionSet", {{{"Mode", Kind::Direction}}}, 1},
    {"OtherSet", {{{"LookOn", Kind::Flag}}}, 1},
    {"CardMode",
     {{{"RemberMode", Kind::Flag},
       {"CurCardRule", Kind::SortMode},
       {"CurrentMode", Kind::CurrentMode}}},
     3},
    {"ReplaySet", {{{"Player", Kind::Policy}, {"LookOn", Kind::Policy}, {"Path", Kind::Text}}}, 3},
}};

// Index of an option in kSections order, for the field table below.
enum OptionIndex {
    // The values have to follow the table exactly: SoundSet takes 0 to 3, so kVoiceMode is 4,
    // kDirectionMode 5 and kReplayPath 12. An option inserted in the table but not here would
    // shift the later ones onto the wrong members.
    kSoundEffect,
    kCartEffect,
    kBGM,
    kDIYBGMPath,
    kVoiceMode,
    kDirectionMode,
    kLookOn,
    kRemberMode,
    kCurCardRule,
    kCurrentMode,
    kReplayPlayer,
    kReplayLookOn,
    kReplayPath,
};

std::string DefaultConfigFolder() {
    return platform::JoinPath(platform::JoinPath(CGameFrameApp::GetWorkDirectory(), "Morvelt"), "");
}

}  // namespace

// The path is set here, so LoadConfig can run without a prior SetConfigFolder. The file itself is
// not read yet, and the members hold their defaults.
CGameOption::CGameOption() : CSkinDialog(IDD_GAME_OPTION) {
    SetTemplate(GameOptionTemplate());
    SetConfigFolder(DefaultConfigFolder());
}

// Only the two paths change. A replay folder already held in m_strReplayPath is not derived again,
// because LoadConfig fills it in only when it is empty.
void CGameOption::SetConfigFolder(const std::string& folder) {
    m_strConfigFolder = platform::JoinPath(folder, "");
    m_strConfigPath = platform::JoinPath(m_strConfigFolder, kFileName);
}

CGameOption::Document CGameOption::OpenDocument(CMarkup& xml, bool logMissing) const {
    if (!xml.Load(m_strConfigPath)) {
        if (logMissing)
            platform::Log("CGameOption: " + m_strConfigPath + " not read (" + xml.GetError() +
                          "); the options keep their values");
        return Document::Unreadable;
    }
    // A file without a KindID element is accepted too; the cursor then stays at the top level and
    // the sections are looked up there.
    if (xml.FindElem("KindID")) {
        const int kind = xml.GetAttribInt("Value");
        if (kind != kKindID) {
            // The text spells out 107, so it has to be edited along with kKindID.
            platform::Log("CGameOption: " + m_strConfigPath + " has KindID " +
                          std::to_string(kind) + ", not 107; the file is left alone");
            return Document::WrongKind;
        }
        xml.IntoElem();
    }
    return Document::Open;
}

namespace {

// Walks the sections and options the file has, in lookup order, calling fn(index, kind, xml)
// with the cursor on each option's element.
template <typename Fn>
void WalkOptions(CMarkup& xml, Fn&& fn) {
    int index = 0;
    for (const Section& section : kSections) {
        if (!xml.FindElem(section.name)) {
            // The index must also move past a missing section. Without VoiceSet it goes from 4 to
            // 5, and the Mode of DirectionSet still arrives as kDirectionMode.
            index += section.count;
            continue;
        }
        xml.IntoElem();
        for (int i = 0; i < section.count; ++i, ++index) {
            const Option& option = section.options[static_cast<std::size_t>(i)];
            if (xml.FindElem(option.child))
                fn(index, option.kind, xml);
        }
        // Steps back out to the level of the sections, where the next FindElem has to search.
        xml.OutOfElem();
    }
}

int ReadNumber(const CMarkup& xml, Kind kind) {
    const int value = xml.GetAttribInt("Value");
    switch (kind) {
        case Kind::Flag:
            // Only exactly 1 switches a flag on: a file value of 2 reads as 0.
            return value == 1 ? 1 : 0;
        case Kind::Direction:
            // Stored in a WORD: a negative value wraps to a large one, which also becomes 1.
            return value != 0 ? 1 : 0;
        case Kind::CurrentMode:
            // Negative values count as above 1, as they would in the BYTE that stores the mode: -1
            // would be 255 there. So -1 and 5 both give 1, and 0 stays 0.
            return (value > 1 || value < 0) ? 1 : value;
        case Kind::SortMode:
            return std::clamp(value, static_cast<int>(CardSort_ByLogicValue),
                              static_cast<int>(CardSort_ByColor));
        case Kind::Policy:
            // For example, 7 becomes 2 and -1 becomes 0.
            return std::clamp(value, 0, 2);
        default:
            return value;
    }
}

}  // namespace

// Options missing from the file keep the value the member had before, which on the first load is
// its default.
bool CGameOption::LoadConfig() {
    CMarkup xml;
    switch (OpenDocument(xml, true)) {
        case Document::Unreadable:
            return true;
        case Document::WrongKind:
            return false;
        case Document::Open:
            break;
    }
    WalkOptions(xml, [this](int index, Kind kind, const CMarkup& element) {
        if (kind == Kind::Text) {
            *TextField(index) = element.GetAttrib("Value");
            return;
        }
        SetNumber(index, ReadNumber(element, kind));
    });
    // Applies when the file has no Path or an empty one, since an empty Value has just overwritten
    // the member.
    if (m_strReplayPath.empty())
        m_strReplayPath = platform::JoinPath(m_strConfigFolder, "replay\\");
    // A folder that cannot be created is only logged; the options were read, so the answer is
    // still true.
    if (!platform::FolderExists(m_strReplayPath) && !platform::CreateFolder(m_strReplayPath))
        platform::Log("CGameOption: cannot create the replay folder " + m_strReplayPath);
    return true;
}

bool CGameOption::SaveConfig() const {
    CMarkup xml;
    // The file is loaded afresh and only the known values are replaced in it, which is how other
    // content survives a save.
    if (OpenDocument(xml, false) != Document::Open)
        return false;
    WalkOptions(xml, [this](int index, Kind kind, CMarkup& element) {
        if (kind == Kind::Text) {
            element.SetAttrib("Value", index == kDIYBGMPath ? m_strDIYBGMPath : m_strReplayPath);
            return;
        }
        int value = GetNumber(index);
        // ReadNumber accepts only 1 as on, so a flag held as 2 and written unchanged would come
        // back as off.
        if (kind == Kind::Flag || kind == Kind::Direction)
            value = value != 0 ? 1 : 0;
        element.SetAttrib("Value", std::to_string(value));
    });
    if (!xml.Save(m_strConfigPath)) {
        platform::Log("CGameOption: cannot write " + m_strConfigPath);
        return false;
    }
    return true;
}

// Meant for the two Text options only: any index other than kDIYBGMPath gets the replay path.
std::string* CGameOption::TextField(int index) {
    return index == kDIYBGMPath ? &m_strDIYBGMPath : &m_strReplayPath;
}

// The Text indexes fall to the default; SaveConfig deals with them before it calls this.
int CGameOption::GetNumber(int index) const {
    switch (index) {
        case kSoundEffect:
            return m_bSoundEffect;
        case kCartEffect:
            return m_bCartEffect;
        case kBGM:
            return m_bBGM;
        case kVoiceMode:
            return m_nVoiceMode;
        case kDirectionMode:
            return m_wDirectionMode;
        case kLookOn:
            return m_bLookOn;
        case kRemberMode:
            return m_bRemberMode;
        case kCurCardRule:
            return m_cbCurCardRule;
        case kCurrentMode:
            return m_cbCurrentMode;
        case kReplayPlayer:
            return m_nReplayPlayer;
        case kReplayLookOn:
            return m_nReplayLookOn;
        default:
            return 0;
    }
}

void CGameOption::SetNumber(int index, int value) {
    // Narrowing loses nothing for the members stored as BYTE, because ReadNumber has already
    // limited them to 0-2. The voice mode has no limit and is stored from the full int.
    const BYTE byte = static_cast<BYTE>(value);
    switch (index) {
        case kSoundEffect:
            m_bSoundEffect = byte;
            break;
        case kCartEffect:
            m_bCartEffect = byte;
            break;
        case kBGM:
            m_bBGM = byte;
            break;
        case kVoiceMode:
            m_nVoiceMode = value;
            break;
        case kDirectionMode:
            m_wDirectionMode = static_cast<WORD>(value);
            break;
        case kLookOn:
            m_bLookOn = byte;
            break;
        case kRemberMode:
            m_bRemberMode = byte;
            break;
        case kCurCardRule:
            m_cbCurCardRule = byte;
            break;
        case kCurrentMode:
            m_cbCurrentMode = byte;
            break;
        case kReplayPlayer:
            m_nReplayPlayer = value;
            break;
        case kReplayLookOn:
            m_nReplayLookOn = value;
            break;
        default:
            break;
    }
}
