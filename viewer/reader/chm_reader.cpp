// tavolk-chm FILE: writes every file inside a compiled help file to standard
// output, each as its path, a zero byte, its length as 8 bytes (least
// significant first) and its bytes. The manual's viewer reads help files
// through this program rather than in its own process: a damaged file can
// crash the reader library, and then only this program goes down, and the
// viewer says the manual cannot be shown.
#include <chm_lib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/reader_limits.h"
#include "common/standard_streams.h"

namespace {

using common::reader::kLargestFile;
using common::reader::kMostEntries;
// More than the limits is damage, or a file made to fill memory. Every entry
// counts, even one that is not written.
constexpr std::uint64_t kFraming = 1 + 8;  // the zero byte and the length

struct Output {
    std::uint64_t total = 0;
    std::uint64_t entries = 0;
    bool failed = false;
};

bool Write(const void* data, std::size_t size) {
    return size == 0 || std::fwrite(data, 1, size, stdout) == size;
}

int WriteFile(chmFile* h, chmUnitInfo* ui, void* context) {
    auto* out = static_cast<Output*>(context);
    if (++out->entries > kMostEntries) {
        out->failed = true;
        return CHM_ENUMERATOR_FAILURE;
    }
    if (!(ui->flags & CHM_ENUMERATE_FILES) || ui->path[0] != '/')
        return CHM_ENUMERATOR_CONTINUE;
    const std::uint64_t written = std::strlen(ui->path) + kFraming + ui->length;
    if (ui->length > kLargestFile || out->total + written > common::reader::kLargestOutput) {
        out->failed = true;
        return CHM_ENUMERATOR_FAILURE;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(ui->length));
    if (ui->length > 0 &&
        chm_retrieve_object(h, ui, bytes.data(), 0, static_cast<LONGINT64>(ui->length)) !=
            static_cast<LONGINT64>(ui->length)) {
        out->failed = true;
        return CHM_ENUMERATOR_FAILURE;
    }
    unsigned char length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<unsigned char>(ui->length >> (8 * i));
    if (!Write(ui->path, std::strlen(ui->path) + 1) || !Write(length, sizeof length) ||
        !Write(bytes.data(), bytes.size())) {
        out->failed = true;
        return CHM_ENUMERATOR_FAILURE;
    }
    out->total += written;
    return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
    common::OpenClosedStandardStreams();
    if (argc != 2) {
        std::fputs("usage: tavolk-chm FILE\n", stderr);
        return 2;
    }
    chmFile* h = chm_open(argv[1]);
    if (!h) {
        std::fprintf(stderr, "tavolk-chm: %s is no readable help file\n", argv[1]);
        return 1;
    }
    Output out;
    const int ok = chm_enumerate(h, CHM_ENUMERATE_ALL, WriteFile, &out);
    chm_close(h);
    if (!ok || out.failed || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tavolk-chm: %s could not be read whole\n", argv[1]);
        return 1;
    }
    return 0;
}
