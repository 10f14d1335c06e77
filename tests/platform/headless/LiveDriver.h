#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qm::test {

// The headless driver reading its script from a pipe, as a tool drives it: write a
// command, read back the JSON line of each `dump`.
class LiveDriver {
  public:
    LiveDriver() : LiveDriver({QM_HEADLESS_BIN, "-"}) {}
    // Another driver binary, or other arguments: `args[0]` is the program.
    explicit LiveDriver(const std::vector<std::string>& args) {
        // A driver that died must fail the test, not kill it with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv;
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        commands_ = fdopen(in[1], "w");
        replies_ = fdopen(out[0], "r");
    }
    ~LiveDriver() {
        if (commands_) fclose(commands_);
        if (replies_) fclose(replies_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    bool started() const { return commands_ && replies_; }

    void send(const std::string& line) {
        std::fputs((line + "\n").c_str(), commands_);
        std::fflush(commands_);
    }
    // Sends `commands` (lines of their own), then `dump`, and returns the dump's line (""
    // when the driver has gone).
    std::string dump(const std::string& commands = "") {
        if (!commands.empty()) send(commands);
        send("dump");
        std::string line;
        for (int c; (c = std::fgetc(replies_)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

  private:
    pid_t pid_ = -1;
    FILE* commands_ = nullptr;
    FILE* replies_ = nullptr;
};

// One entry of the dump's `nodes`: flat fields as text (strings unquoted).
using DumpNode = std::map<std::string, std::string>;

// The `nodes` array of a dump line. Node objects hold only scalars, so a small scanner
// that respects quoted strings is enough.
inline std::vector<DumpNode> parseNodes(const std::string& json) {
    std::vector<DumpNode> nodes;
    size_t at = json.find("\"nodes\":[");
    if (at == std::string::npos) return nodes;
    at += 9;
    auto readString = [&](size_t& i) {
        std::string s;
        for (++i; i < json.size() && json[i] != '"'; ++i) {
            if (json[i] == '\\') ++i;
            s += json[i];
        }
        ++i;
        return s;
    };
    while (at < json.size() && json[at] == '{') {
        DumpNode node;
        ++at;
        while (at < json.size() && json[at] != '}') {
            std::string key = readString(at);
            ++at;  // ':'
            std::string value;
            if (json[at] == '"') {
                value = readString(at);
            } else {
                while (json[at] != ',' && json[at] != '}') value += json[at++];
            }
            node[key] = value;
            if (json[at] == ',') ++at;
        }
        nodes.push_back(std::move(node));
        at += 2;  // "}," or "}]"
    }
    return nodes;
}

inline const DumpNode* childOf(const std::vector<DumpNode>& nodes, const DumpNode& parent) {
    for (const DumpNode& n : nodes)
        if (n.at("parent") == parent.at("id")) return &n;
    return nullptr;
}

// An integer of the dump's `store` ("" when the key is not there).
inline std::string storeValue(const std::string& json, const std::string& key) {
    const size_t store = json.find("\"store\":{");
    if (store == std::string::npos) return "";
    const size_t at = json.find("\"" + key + "\":", store);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 3;
    return json.substr(from, json.find_first_of(",}", from) - from);
}

inline std::string imageOf(const DumpNode& n) {
    auto it = n.find("image");
    return it == n.end() ? "" : it->second;
}

}  // namespace qm::test
