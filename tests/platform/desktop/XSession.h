#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/RunProcess.h"

namespace qe::test {

// A virtual X display (Xvfb) with a window manager (openbox) for the desktop game's window
// tests. Every wait is bounded.
class XSession {
  public:
    // Nothing, with the reason in `why`, when Xvfb cannot start here.
    static std::unique_ptr<XSession> start(std::string& why);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& display() const { return display_; }
    // A shell command on this display, killed after `seconds`.
    ProcessResult run(const std::string& command, int seconds = 10) const;
    // Whether the window manager runs (openbox and xdotool are there and answer).
    bool hasWindowManager() const { return managerPid_ > 0; }

  private:
    XSession() = default;
    pid_t serverPid_ = -1;
    pid_t managerPid_ = -1;
    std::string display_;
};

struct WindowShot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, rows top down
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool savePng(const std::string& path) const;
};

// The desktop game running in its own window on a session.
class GameWindow {
  public:
    GameWindow(const XSession& session, const std::string& arguments);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The window's id once it is mapped ("" when it did not appear in time).
    const std::string& id() const { return id_; }
    // xdotool commands aimed at the window (`key`, `type`, `mousemove`, ...).
    ProcessResult xdotool(const std::string& commands) const;
    // Width and height of the window in pixels.
    std::pair<int, int> size() const;
    // The window's picture now (xwd); empty when it could not be taken.
    WindowShot shot() const;
    // The exit status once the game has ended, or -1 when it had not within `seconds`
    // (it is killed then).
    int waitForExit(double seconds);
    bool isRunning();
    std::string log() const;

  private:
    const XSession& session_;
    pid_t pid_ = -1;
    std::string id_;
    std::filesystem::path logFile_;
};

}  // namespace qe::test
