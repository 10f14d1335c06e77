// Every payment of the game is all or nothing across a kill, and a reward the player has
// been shown survives one. Each scenario drives the real screens through the headless
// driver once to learn its script, then replays that script on a fresh copy of the same
// store, killed at every point where the store changes (a write statement or a commit) and
// at a few random moments; a launch after each kill must show the watched keys either all as
// before the payment or all as after it, with no reward left pending.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "games/wheel/WordConnectLevels.h"
#include "platform/headless/LiveDriver.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// The driver's commands as the interactive run sends them, kept for the replays.
class Recorder {
  public:
    explicit Recorder(LiveDriver& driver) : driver_(driver) {}
    void send(const std::string& line) {
        script_ += line + "\n";
        driver_.send(line);
    }
    std::string dump() { return driver_.dump(); }
    // Taps the first node showing `image` (or `text`); false when there is none.
    bool tapImage(const std::string& image) { return tapWhere("image", image); }
    bool tapText(const std::string& text) { return tapWhere("text", text); }
    const std::string& script() const { return script_; }

  private:
    bool tapWhere(const std::string& field, const std::string& value) {
        for (const DumpNode& n : parseNodes(dump())) {
            auto it = n.find(field);
            if (it == n.end() || it->second != value) continue;
            send("tap " + n.at("x") + " " + n.at("y"));
            return true;
        }
        return false;
    }
    LiveDriver& driver_;
    std::string script_;
};

struct Scenario {
    const char* name;
    std::vector<std::string> setup;  // `store` lines, before anything is played
    std::function<bool(Recorder&)> play;
    std::vector<std::string> watched;  // the keys of the payment
};

struct ChildRun {
    bool killed = false;
    std::string out;
};

// The payment child on `store` with `script` as its stdin, killed at its `killAt`-th store
// change (0: never) or, with `killAfter`, by the test after that long.
ChildRun runChild(const fs::path& store, long killAt, const std::string& script,
                  std::chrono::microseconds killAfter = std::chrono::microseconds::zero()) {
    const fs::path in = store.parent_path() / "script.txt";
    const fs::path out = store.parent_path() / "out.txt";
    std::ofstream(in) << script;
    const pid_t pid = fork();
    if (pid == 0) {
        freopen(in.c_str(), "r", stdin);
        freopen(out.c_str(), "w", stdout);
        freopen("/dev/null", "w", stderr);
        const std::string kill = std::to_string(killAt);
        execl(QM_PAYMENT_CHILD_BIN, QM_PAYMENT_CHILD_BIN, store.c_str(), kill.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (killAfter.count() > 0) {
        std::this_thread::sleep_for(killAfter);
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ChildRun run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    std::ifstream result(out);
    run.out.assign(std::istreambuf_iterator<char>(result), {});
    return run;
}

void copyStore(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

class PaymentKillTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("qm-payment-kill-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // The watched keys after a launch of the store in `folder` (which pays what is pending).
    std::string stateAfterLaunch(const fs::path& folder, const Scenario& s, bool& pendingLeft) {
        const ChildRun launch = runChild(folder / "progress.sqlite", 0, "dump\nquit\n");
        std::string state;
        for (const std::string& key : s.watched)
            state += key + "=" + storeValue(launch.out, key) + " ";
        pendingLeft = !storeValue(launch.out, "pendingReward").empty();
        return state;
    }

    void check(const Scenario& s) {
        const fs::path start = root_ / "start";
        fs::create_directories(start);
        std::string setup = "wait 1\n";
        for (const std::string& line : s.setup) setup += line + "\n";
        ASSERT_FALSE(runChild(start / "progress.sqlite", 0, setup + "quit\n").killed);

        const fs::path played = root_ / "played";
        copyStore(start, played);
        std::string script;
        {
            LiveDriver driver({QM_PAYMENT_CHILD_BIN, (played / "progress.sqlite").string(), "0"});
            ASSERT_TRUE(driver.started());
            Recorder recorder(driver);
            recorder.send("wait 1");  // the launch, up to the main menu
            ASSERT_TRUE(s.play(recorder)) << "the screens did not play as expected";
            recorder.send("quit");
            script = recorder.script();
        }
        bool pendingLeft = false;
        const std::string before = stateAfterLaunch(start, s, pendingLeft);
        const std::string after = stateAfterLaunch(played, s, pendingLeft);
        ASSERT_NE(before, after) << "the script paid nothing";

        const fs::path trial = root_ / "trial";
        auto verify = [&](const ChildRun& run, const std::string& when) {
            const std::string state = stateAfterLaunch(trial, s, pendingLeft);
            EXPECT_TRUE(state == before || state == after)
                << s.name << ", killed " << when << ": " << state << "\n  before: " << before
                << "\n  after:  " << after;
            EXPECT_FALSE(pendingLeft) << s.name << ", killed " << when;
            return run.killed;
        };
        // Every exact point, until the script runs past the last one.
        long points = 0;
        for (long n = 1;; ++n) {
            copyStore(start, trial);
            const ChildRun run = runChild(trial / "progress.sqlite", n, script);
            if (!verify(run, "at store change " + std::to_string(n))) break;
            points = n;
        }
        EXPECT_GT(points, 2);
        // A few moments in between, from a fixed seed.
        const auto begin = std::chrono::steady_clock::now();
        copyStore(start, trial);
        runChild(trial / "progress.sqlite", 0, script);
        const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - begin);
        std::mt19937 rng(20270101);
        for (int i = 0; i < 6; ++i) {
            copyStore(start, trial);
            const auto at = std::chrono::microseconds(1 + rng() % (whole.count() + 1));
            verify(runChild(trial / "progress.sqlite", 0, script, at),
                   "after " + std::to_string(at.count()) + " us");
        }
    }

    fs::path root_;
};

TEST_F(PaymentKillTest, TheBonusJarPaysOnceWithTheJarEmptied) {
    check({"jar collect",
           {"store globleExtraWord 5"},
           [](Recorder& r) {
               r.send("open WordConnect");
               r.send("wait 2.5");
               if (!r.tapImage("extra_wards.png")) return false;
               r.send("wait 1");
               if (!r.tapImage("collect_button.png")) return false;
               r.send("wait 3");
               return true;
           },
           {"globleCoin", "globleExtraWord", "globleExtraWordBase"}});
}

TEST_F(PaymentKillTest, TheSpinPrizeShownIsPaidWithTheSpinUsed) {
    check({"spin",
           {},
           [](Recorder& r) {
               r.send("layer SpinView");
               r.send("wait 3");
               // The spin button: the picture over the spins banner.
               if (!r.tapImage("spin_stand_6.png")) return false;
               r.send("wait 7.5");
               if (r.dump().find("\"text\":\"YOU WIN\"") == std::string::npos) return false;
               if (!r.tapImage("close_button.png")) return false;
               r.send("wait 3");
               return true;
           },
           {"globleCoin", "globleSpin"}});
}

TEST_F(PaymentKillTest, TheLevelCoinsShownArePaidWithTheLevelProgress) {
    check({"level complete",
           {},
           [](Recorder& r) {
               const ContentResult<WordConnectLevel> level = loadWordConnectLevel(0, 0);
               if (!level.ok()) return false;
               r.send("open WordConnect");
               r.send("wait 2.5");
               // Where each wheel letter stands, from the letter buttons and their labels.
               const std::vector<DumpNode> nodes = parseNodes(r.dump());
               std::vector<std::pair<std::string, const DumpNode*>> letters;
               for (const DumpNode& n : nodes) {
                   if (n.count("name") == 0 || n.at("name") != "wheelLetter") continue;
                   if (const DumpNode* label = childOf(nodes, n))
                       letters.push_back({label->at("text"), &n});
               }
               for (const std::string& answer : level.value->answers) {
                   std::string drag = "drag";
                   std::vector<const DumpNode*> used;
                   for (char c : answer) {
                       const DumpNode* found = nullptr;
                       for (const auto& [text, button] : letters)
                           if (text == std::string(1, c) &&
                               std::find(used.begin(), used.end(), button) == used.end() && !found)
                               found = button;
                       if (!found) return false;
                       used.push_back(found);
                       const std::string point = " " + found->at("x") + " " + found->at("y");
                       // The finger first moves on the letter it went down on, which chooses it.
                       drag += point + (used.size() == 1 ? point : "");
                   }
                   r.send(drag);
                   r.send("wait 1.2");
               }
               r.send("wait 3");
               if (!r.tapImage("level_c_continue_btn.png")) return false;
               r.send("wait 1.5");
               return true;
           },
           {"globleCoin", "globleLevelWordConnect_0"}});
}

TEST_F(PaymentKillTest, TheTypingCoinsShownArePaidWithTheBestScore) {
    check({"typing game over",
           {},
           [](Recorder& r) {
               r.send("push Typing");
               r.send("wait 1");
               r.send("set SCORE 40");
               r.send("layer LevelComplete");
               r.send("wait 3");
               if (!r.tapImage("lvl_fail_next_button.png")) return false;
               r.send("wait 2");
               return true;
           },
           {"globleCoin", "globleScore"}});
}

}  // namespace
}  // namespace qm::test
