// plexaro-cli: figures, loops and pictures of a design, without a display.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("plexaro-cli %s\n", PLEXARO_VERSION);
        return 0;
    }
    std::fprintf(stderr, "usage: plexaro-cli --version\n");
    return 2;
}
