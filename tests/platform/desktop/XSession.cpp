/*
 * Gives window tests a private X display and runs the game on it. XSession::start launches the
 * server, reads the display number it reports, then brings up a window manager; GameWindow starts
 * the game there and finds the window id that the later input, size and picture calls need. All
 * these processes go through spawn into groups of their own, which stop ends as a whole. A window
 * keeps a reference to its session, so the session must outlive it.
 */
#include "platform/desktop/XSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

namespace qe::test {
namespace {

using Clock = std::chrono::steady_clock;

// Starts `argv` with `display` as DISPLAY, its output into `log` (or nowhere), in a process
// group of its own. `keepFd`, when not -1, stays open in the child.
pid_t spawn(const std::vector<std::string>& argv, const std::string& display,
            const std::string& log, int keepFd = -1) {
    const pid_t pid = fork();
    // Parent and child both set the group, so it exists whichever of them runs first; stop relies
    // on it when it signals -pid.
    if (pid > 0) setpgid(pid, pid);
    if (pid != 0) return pid;
    setpgid(0, 0);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // NOTE: in a sanitizer build the window's X and D-Bus client libraries keep what they
    // allocated to the end of the process, which the leak check would report as the game's
    // exit status; the game's own leaks are the headless and game tests' to find.
    const char* asan = getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    const int out =
        ::open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = ::open("/dev/null", O_RDONLY);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    // Inherited descriptors are closed so that the child does not hold the test's files and pipes
    // open; keepFd is spared because the X server writes its display number there.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when the program could not be started. _exit skips the exit handlers and stream
    // buffers copied from the test process.
    _exit(127);
}

// The exit status of `pid` once it ended within `seconds`, else -1 (it still runs).
int waitFor(pid_t pid, double seconds) {
    // The loop checks before it looks at the clock, so 0 seconds still makes one check. A process
    // ended by a signal gives 128, which keeps -1 free for one that still runs. A status fetched
    // here is gone for later calls.
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    do {
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid) return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < end);
    return -1;
}

void stop(pid_t pid) {
    // With pid -1 the call below would signal process 1, and with 0 the test's own group.
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    if (waitFor(pid, 3) == -1) {
        kill(-pid, SIGKILL);
        waitFor(pid, 3);
    }
}

uint32_t readBig(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Position of the mask's lowest set bit: 0xff0000 gives 16, and an empty mask gives 0 instead of
// looping for ever.
int shift(uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

// An xwd file of a 24- or 32-bit TrueColor window: the header (big-endian fields), the
// colour map, then the rows.
WindowShot parseXwd(const std::string& bytes) {
    WindowShot shot;
    if (bytes.size() < 100) return shot;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    auto field = [&](int i) { return readBig(b + 4 * i); };
    const uint32_t headerSize = field(0), width = field(4), height = field(5);
    const uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
    const uint32_t red = field(14), green = field(15), blue = field(16), colours = field(19);
    // Each colour map entry takes 12 bytes: a header of 110 bytes and 256 colours put the first
    // row at 110 + 3072 = 3182.
    const size_t start = headerSize + static_cast<size_t>(colours) * 12;
    if (bitsPerPixel != 32 || bytes.size() < start + static_cast<size_t>(bytesPerLine) * height)
        return shot;
    shot.width = static_cast<int>(width);
    shot.height = static_cast<int>(height);
    shot.pixels.resize(static_cast<size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = b + start + static_cast<size_t>(y) * bytesPerLine + 4 * x;
            // Byte order 0 is least significant first: the bytes 34 14 16 00 make 0x00161434, and
            // a red mask of 0xff0000 then gives 0x16.
            const uint32_t v = byteOrder == 0 ? (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) |
                                                    (uint32_t(p[1]) << 8) | p[0]
                                              : readBig(p);
            const uint32_t r = (v & red) >> shift(red), g = (v & green) >> shift(green),
                           bl = (v & blue) >> shift(blue);
            shot.pixels[static_cast<size_t>(y) * width + x] = (r << 16) | (g << 8) | bl;
        }
    }
    return shot;
}

}  // namespace

std::unique_ptr<XSession> XSession::start(std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe";
        return nullptr;
    }
    std::unique_ptr<XSession> session(new XSession());
    // -displayfd: the server picks a free display and writes its number.
    session->serverPid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1600x1200x24", "-nolisten", "tcp"},
                                "", "", fds[1]);
    // If the test kept its copy open, a server that dies would not show as end of file on the read
    // end, and the loop would wait out its 15 seconds.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto end = Clock::now() + std::chrono::seconds(15);
    while (Clock::now() < end && number.find('\n') == std::string::npos) {
        if (poll(&p, 1, 200) <= 0) continue;
        char c[16];
        const ssize_t n = read(fds[0], c, sizeof c);
        if (n <= 0) break;
        number.append(c, static_cast<size_t>(n));
    }
    close(fds[0]);
    // The newline marks the number as complete. Returning here destroys session, which stops the
    // server.
    if (number.find('\n') == std::string::npos) {
        why = "Xvfb did not start (is it installed? scripts/bootstrap --test installs it)";
        return nullptr;
    }
    session->display_ = ":" + number.substr(0, number.find('\n'));
    // The manager is up once it answers for the desktops it keeps. Several sessions start
    // side by side under ctest -j, and a manager that quits at once on a loaded machine is
    // started again.
    const auto managed = Clock::now() + std::chrono::seconds(30);
    // When no attempt succeeds, the session is still returned, with managerPid_ at -1 for
    // hasWindowManager to report.
    for (int attempt = 0; attempt < 3 && session->managerPid_ <= 0; ++attempt) {
        session->managerPid_ = spawn({"openbox"}, session->display_, "");
        while (session->run("xdotool get_desktop", 5).status != 0) {
            if (Clock::now() > managed || waitFor(session->managerPid_, 0) != -1) {
                stop(session->managerPid_);
                session->managerPid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (Clock::now() > managed) break;
    }
    return session;
}

XSession::~XSession() {
    stop(managerPid_);
    stop(serverPid_);
}

ProcessResult XSession::run(const std::string& command, int seconds) const {
    // A command that ignores the first signal is killed 2 seconds later. The prefix covers one
    // simple command; what follows a semicolon or a pipe would run without the display and the
    // limit.
    return runProcess("DISPLAY=" + display_ + " timeout -k 2 " + std::to_string(seconds) + " " +
                      command);
}

GameWindow::GameWindow(const XSession& session, const std::string& arguments) : session_(session) {
    char name[] = "/tmp/quillmere-window-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    logFile_ = name;
    std::vector<std::string> argv{QM_DESKTOP_BIN};
    // Split at white space with no shell, so quotes mean nothing here and a path must hold no
    // spaces. Starting the game directly makes pid_ the game's own, which the search by pid below
    // needs.
    std::istringstream words(arguments);
    for (std::string w; words >> w;) argv.push_back(w);
    pid_ = spawn(argv, session.display(), logFile_.string());
    const auto found = session.run("xdotool search --sync --onlyvisible --pid " +
                                       std::to_string(pid_) + " --name '^Quillmere$'",
                                   30);
    std::istringstream ids(found.output);
    ids >> id_;
    if (!id_.empty() && id_.find_first_not_of("0123456789") != std::string::npos) id_.clear();
}

GameWindow::~GameWindow() {
    stop(pid_);
    std::error_code ec;
    std::filesystem::remove(logFile_, ec);
}

ProcessResult GameWindow::xdotool(const std::string& commands) const {
    return session_.run("xdotool " + commands, 20);
}

std::pair<int, int> GameWindow::size() const {
    const auto geometry = session_.run("xdotool getwindowgeometry --shell " + id_);
    int w = 0, h = 0;
    std::istringstream lines(geometry.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("WIDTH=", 0) == 0) w = std::atoi(line.c_str() + 6);
        if (line.rfind("HEIGHT=", 0) == 0) h = std::atoi(line.c_str() + 7);
    }
    return {w, h};
}

WindowShot GameWindow::shot() const {
    const std::string file = logFile_.string() + ".xwd";
    session_.run("xwd -silent -id " + id_ + " -out " + file);
    // A file that was not written reads as no bytes, which parseXwd turns into a shot of width 0.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return parseXwd(bytes.str());
}

bool WindowShot::savePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!s) return false;
    // Row by row, since the surface's pitch may be longer than width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<char*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                    &pixels[static_cast<size_t>(y) * width], static_cast<size_t>(width) * 4);
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

int GameWindow::waitForExit(double seconds) {
    if (pid_ <= 0) return -1;
    const int status = waitFor(pid_, seconds);
    if (status == -1) {
        stop(pid_);
    }
    // The process has been dealt with, so forgetting pid_ keeps the destructor from signalling a
    // number that may have been reused. A second call returns -1.
    pid_ = -1;
    return status;
}

bool GameWindow::isRunning() {
    if (pid_ <= 0) return false;
    // A finished game is collected here and its status dropped, so waitForExit afterwards gives
    // -1; call that first when the status matters.
    const int status = waitFor(pid_, 0);
    if (status != -1) pid_ = -1;
    return status == -1;
}

std::string GameWindow::log() const {
    std::ifstream in(logFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace qe::test
