// A child process for the store's crash and permission tests.
//
//   store_writer write PATH FIRST_SEQ SEED
//     Writes forever, one operation after another, numbering them from FIRST_SEQ. Before each
//     it prints "B <seq> <key>..." (the keys it is about to set to <seq>), after the store
//     acknowledged it "A <seq>". The parent kills it at a random moment.
//   store_writer probe PATH [UID]
//     Drops to user and group UID when given (exit 77 when it cannot), opens the store,
//     prints every log line ("L ..."), "persistent 0|1", the value of "seed", then writes
//     "probe" = 7 and prints what it reads back.
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/UserDefault.h"

namespace {

// One write(2) per line: a line is in the pipe before the next operation starts, and a pipe
// write this short is never split, so a kill leaves whole lines only.
void report(const std::string& line) {
    std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::_Exit(3);
    }
}

int writeForever(const std::string& path, long long firstSeq, unsigned seed) {
    auto& store = qe::UserDefault::getInstance();
    store.open(path);
    std::mt19937 rng(seed);
    for (long long seq = firstSeq;; ++seq) {
        const int value = static_cast<int>(seq);
        std::vector<std::string> keys;
        if (rng() % 4 == 0) {
            const unsigned first = rng() % 24;
            const unsigned count = 2 + rng() % 5;
            for (unsigned i = 0; i < count; ++i) keys.push_back("t" + std::to_string(first + i));
        } else {
            keys.push_back("n" + std::to_string(rng() % 64));
        }
        std::string begin = "B " + std::to_string(seq);
        for (const auto& key : keys) begin += " " + key;
        report(begin);
        if (keys.size() == 1) {
            store.setIntegerForKey(keys[0], value);
        } else {
            store.transaction([&] {
                for (const auto& key : keys) store.setIntegerForKey(key, value);
            });
        }
        report("A " + std::to_string(seq));
    }
}

int probe(const std::string& path, const char* uid) {
    if (uid) {
        const auto id = static_cast<uid_t>(std::strtoul(uid, nullptr, 10));
        if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0) return 77;
    }
    qe::setLogSink([](qe::LogLevel, const std::string& line) { report("L " + line); });
    auto& store = qe::UserDefault::getInstance();
    store.open(path);
    report("persistent " + std::to_string(store.isPersistent() ? 1 : 0));
    report("seed " + std::to_string(store.getIntegerForKey("seed")));
    store.setIntegerForKey("probe", 7);
    report("probe " + std::to_string(store.getIntegerForKey("probe")));
    store.close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" && argc == 5) {
        return writeForever(argv[2], std::atoll(argv[3]),
                            static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)));
    }
    if (mode == "probe" && (argc == 3 || argc == 4))
        return probe(argv[2], argc == 4 ? argv[3] : nullptr);
    std::fprintf(stderr, "usage: store_writer write PATH FIRST_SEQ SEED | probe PATH [UID]\n");
    return 2;
}
