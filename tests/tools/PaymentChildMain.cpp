// A child process for the payment crash tests: the headless driver (seed 7) on a given
// store, reading its script from stdin, that kills itself at the KILL_AT-th point where the
// store changes (every write statement and every commit; 0: never). At a clean end it prints
// "points <n>" to stderr: how many such points the script passed.
//
//   payment_child STORE KILL_AT
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/device/UserDefault.h"
#include "platform/headless/Driver.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: payment_child STORE KILL_AT\n";
        return 2;
    }
    const long killAt = std::atol(argv[2]);
    long points = 0;
    qe::UserDefault::getInstance().setWriteHook([&] {
        if (++points == killAt) raise(SIGKILL);
    });
    qm::headless::DriverOptions options;
    options.storePath = argv[1];
    options.seed = 7;
    int status = 0;
    {
        qm::headless::Driver driver(options);
        status = driver.run(std::cin, std::cout, std::cerr);
    }
    std::cerr << "points " << points << std::endl;
    return status;
}
