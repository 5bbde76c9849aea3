/*
 * Logs the calls a frame makes on its dialog and view as texts in one shared vector, so a test can
 * compare the order across both objects. The view writes through a pointer to the dialog's log,
 * which ties its lifetime to the dialog. Public flags set some of the answers, and optional hooks
 * let a test act from inside a callback. Message payloads are copied aside, while paints are
 * counted and stay out of the log.
 */
#pragma once
// A minimal game dialog for the frame's tests: it logs every call the frame makes, in order, as
// short texts, and can be told how to answer.

#include <functional>
#include <string>
#include <vector>

#include "platform/frame/GameFrameDlg.h"
#include "platform/frame/GameFrameView.h"

namespace frametest {

class RecordingView : public CGameFrameView {
public:
    explicit RecordingView(std::vector<std::string>* log)
        : CGameFrameView(true, 24, nullptr), m_log(log) {}
    int OnCreate() override {
        // Records whether a live main window already exists at the moment the view is created, so
        // the log shows the creation order of the two.
        m_log->push_back(
            std::string("view.OnCreate main=") +
            (AfxGetMainWnd() != nullptr && AfxGetMainWnd()->IsWindow() ? "dialog" : "none"));
        return 0;
    }
    void LayoutTableView(int w, int h) override {
        m_log->push_back("view.Layout " + std::to_string(w) + "x" + std::to_string(h));
    }
    // Counted apart because the number of repaints would otherwise make exact log comparisons
    // unstable.
    void DrawTableView(CDC*, int, int) override { ++draws; }
    int draws = 0;

private:
    std::vector<std::string>* m_log;
};

class RecordingDialog : public CGameFrameDlg {
public:
    // Members are built in declaration order, so log exists before m_view takes its address, and
    // "dialog.ctor" is pushed after both. Keep log declared above m_view: the view is then also
    // destroyed first. A copied dialog would have a view still writing to the original's log.
    RecordingDialog() : CGameFrameDlg(&m_view), m_view(&log) { log.push_back("dialog.ctor"); }

    bool InitGameFrame() override {
        log.push_back("InitGameFrame");
        return true;
    }
    void ResetGameFrame() override { log.push_back("ResetGameFrame"); }
    bool CanLeaveWithoutFlee() override { return canLeave; }
    void OnGameOption() override { log.push_back("OnGameOption"); }
    bool OnGameTimer(WORD chair, UINT left, UINT id) override {
        // Chair 2 with 15 left on timer 200 gives "timer 2 15 200".
        log.push_back("timer " + std::to_string(chair) + " " + std::to_string(left) + " " +
                      std::to_string(id));
        if (onTimer) {
            onTimer(chair, left, id);
        }
        return true;
    }
    void OnLookonChanged(bool, const void*, WORD) override { log.push_back("lookon"); }
    bool OnGameMessage(WORD sub, const void* data, WORD size) override {
        log.push_back("game " + std::to_string(sub) + " " + std::to_string(size));
        // The bytes are copied so a test can inspect them after the call has returned. Each game
        // or scene message replaces the previous content, and a size of 0 leaves it empty. For any
        // other size, data must point to that many readable bytes.
        lastData.assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size);
        if (onGame) {
            onGame(sub);
        }
        // Read after the hook has run, so onGame can still change the answer for the message it is
        // handling.
        return gameResult;
    }
    bool OnGameSceneMessage(BYTE status, bool watcher, const void* data, WORD size) override {
        // The entry is written before the hook runs, so whatever onScene triggers appears after
        // it. A player's 24-byte scene with status 100 gives "scene 100 player 24".
        log.push_back("scene " + std::to_string(status) + (watcher ? " watcher " : " player ") +
                      std::to_string(size));
        lastData.assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size);
        if (onScene) {
            onScene();
        }
        return true;
    }
    void OnEventUserEnter(tagUserData* user, WORD chair, bool watcher) override {
        // The watcher flag appears only in this entry; the leave and status entries drop it.
        log.push_back(std::string("enter ") + user->szName + " " + std::to_string(chair) +
                      (watcher ? " watcher" : ""));
    }
    void OnEventUserLeave(tagUserData* user, WORD chair, bool) override {
        log.push_back(std::string("leave ") + user->szName + " " + std::to_string(chair));
    }
    void OnEventUserStatus(tagUserData* user, WORD chair, bool) override {
        log.push_back(std::string("status ") + user->szName + " " + std::to_string(chair) + " " +
                      std::to_string(user->cbUserStatus));
    }

    RecordingView& View() { return m_view; }

    std::vector<std::string> log;
    std::vector<BYTE> lastData;
    bool canLeave = true;
    bool gameResult = true;
    std::function<void(WORD, UINT, UINT)> onTimer;
    std::function<void(WORD)> onGame;
    std::function<void()> onScene;

private:
    RecordingView m_view;
};

}  // namespace frametest
