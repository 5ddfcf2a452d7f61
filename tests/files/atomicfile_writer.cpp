// Writes its second argument as the whole content of the file its first argument names, the
// way the programs replace their files; the child that the sync test records.
#include <cstdio>

#include "app/atomicfile.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (const auto error = trivane::writeFileAtomically(argv[1], argv[2])) {
        std::fprintf(stderr, "%s\n", error->reason.c_str());
        return 1;
    }
    return 0;
}
