/*
 * Builds lame command lines for encoding and decoding and runs each as a child process, blocking
 * until it exits.
 */
#include "tools/soundgen/Lame.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/base/Log.h"

extern char** environ;

namespace soundgen {
namespace {

bool runLame(std::vector<std::string> args) {
    args.insert(args.begin(), "lame");
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // These pointers refer into the strings of args, which must not change or grow from here on.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ) != 0) {
        qe::logError("soundgen: cannot run lame (apt-get install lame)");
        return false;
    }
    int status = 0;
    // Waiting also reaps the child; death by a signal counts as failure, like a nonzero exit code.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // Both callers end with input then output, so this names the input.
        qe::logError("soundgen: lame failed on " + args.at(args.size() - 2));
        return false;
    }
    return true;
}

}  // namespace

bool encodeMp3(const std::string& wavPath, const std::string& mp3Path, int kbps) {
    return runLame(
        {"--quiet", "-m", "m", "-q", "2", "-b", std::to_string(kbps), "--cbr", wavPath, mp3Path});
}

bool decodeMp3(const std::string& mp3Path, const std::string& wavPath) {
    return runLame({"--quiet", "--decode", mp3Path, wavPath});
}

}  // namespace soundgen
