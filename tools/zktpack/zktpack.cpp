// zktpack: create, list and extract asset packs.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "pack_writer.h"

namespace {
// Returns 2 so that callers can pass it on as the exit status, distinct from 1 for a command that
// failed.
int usage() {
    std::fprintf(stderr,
                 "usage: zktpack create OUT FILE...   build a pack from files (stored under their base names)\n"
                 "       zktpack list PACK            list the entries and their sizes\n"
                 "       zktpack extract PACK NAME OUT  write one entry to OUT\n");
    return 2;
}

// "art/board.ms3d" gives "board.ms3d". Files from different directories can thus end up with the
// same name, which checkPackNames refuses.
std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Owns the stream and the directory array, and releases them on every return of a command; the
// directory is released with free, so it must come from malloc or its kin.
struct OpenPack {
    std::FILE* file = nullptr;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    ~OpenPack() {
        if (file) std::fclose(file);
        std::free(directory);
    }
};

// On failure the stream may already be open; it stays in pack, whose destructor closes it.
bool openPack(const char* path, OpenPack& pack) {
    pack.file = std::fopen(path, "rb");
    if (!pack.file) {
        std::fprintf(stderr, "zktpack: cannot open %s\n", path);
        return false;
    }
    if (!readPackDirectory(pack.directory, pack.file, pack.count)) {
        std::fprintf(stderr, "zktpack: %s is not a valid pack (damaged or truncated directory)\n", path);
        return false;
    }
    return true;
}

int create(int argc, char** argv) {
    // The arguments count the program and the command, so OUT is argv[2] and the inputs start at
    // argv[3]. With OUT alone the input list is empty, and writePackFromFiles reports that with
    // status 1 instead of the usage text.
    if (argc < 3) return usage();
    std::vector<PackFileSource> inputs;
    for (int i = 3; i < argc; ++i) inputs.push_back({baseName(argv[i]), argv[i]});
    std::string error;
    if (!writePackFromFiles(argv[2], inputs, error)) {
        std::fprintf(stderr, "zktpack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int list(int argc, char** argv) {
    if (argc != 3) return usage();
    OpenPack pack;
    if (!openPack(argv[2], pack)) return 1;
    for (uint32_t i = 0; i < pack.count; ++i)
        std::printf("%10u  %s\n", packEntrySize(pack.directory[i]), pack.directory[i].name);
    return 0;
}

int extract(int argc, char** argv) {
    if (argc != 5) return usage();
    OpenPack pack;
    if (!openPack(argv[2], pack)) return 1;
    std::vector<uint8_t> data;
    // The entry is read whole before OUT is opened, so a name that is not found leaves an existing
    // OUT as it was.
    if (!readPackEntry(argv[3], pack.file, pack.directory, pack.count, data)) {
        std::fprintf(stderr, "zktpack: no entry named %s in %s\n", argv[3], argv[2]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[4], "wb");
    if (!out) {
        std::fprintf(stderr, "zktpack: cannot create %s\n", argv[4]);
        return 1;
    }
    // An empty entry skips fwrite, as data() may be null then, and still produces an empty file.
    bool written = data.empty() || std::fwrite(data.data(), 1, data.size(), out) == data.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "zktpack: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // Must precede the comparisons, which read argv[1]. Command names match exactly, including
    // case, and the chosen command's result becomes the exit status.
    if (argc < 2) return usage();
    if (std::strcmp(argv[1], "create") == 0) return create(argc, argv);
    if (std::strcmp(argv[1], "list") == 0) return list(argc, argv);
    if (std::strcmp(argv[1], "extract") == 0) return extract(argc, argv);
    return usage();
}
