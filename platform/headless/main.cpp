#include <cstdio>

int main() {
    std::fprintf(stderr, "quillmere-headless: the script driver is being built\n");
    return 2;
}
