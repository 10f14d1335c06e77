// Seeds fresh stores one after another, forever, until killed: the store seeding test
// kills it at random moments and checks that no store holds half a seeding group.
#include <cstdio>
#include <string>

#include "app/StoreSeeding.h"
#include "engine/device/UserDefault.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::string dir = argv[1], prefix = argv[2];
    for (int i = 0;; ++i) {
        auto& store = qe::UserDefault::getInstance();
        store.open(dir + "/" + prefix + "-" + std::to_string(i) + ".sqlite");
        qm::seedStore(store);
        store.close();
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
